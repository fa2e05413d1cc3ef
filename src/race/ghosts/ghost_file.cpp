/*
 * Converts a ghost to and from the bytes of its file, and builds the file's path from a scene
 * name. Encode and Decode walk the numbers through the same ForEachNumber, which keeps the written
 * and the read order identical. Decode checks the sizes before it reads or allocates, because
 * TakeWord does no checks of its own.
 */
#include "race/ghosts/ghost_file.h"

#include <bit>
#include <cstdint>

namespace kv::GhostFile {
namespace {

constexpr std::string_view kMagic = "KVG1";
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kHeaderSize = kMagic.size() + 2 * kWordSize;
// The body and four wheels make 5 parts, each with 2 vectors of 3 floats: 30 numbers, or 120
// bytes.
constexpr std::size_t kFrameSize = (1 + kGhostWheels) * 2 * 3 * kWordSize;

void PutWord(std::string& bytes, std::uint32_t word) {
    // Shifting makes the order independent of the machine: 0x01020304 is written as 04 03 02 01.
    for (std::size_t i = 0; i < kWordSize; ++i) bytes.push_back(static_cast<char>(word >> (8 * i)));
}

std::uint32_t TakeWord(std::string_view& bytes) {
    std::uint32_t word = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0x80 or more would
    // otherwise turn negative and not fit the word. At least four bytes must remain in the view.
    for (std::size_t i = 0; i < kWordSize; ++i) word |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    bytes.remove_prefix(kWordSize);
    return word;
}

/// In the file's order.
template <class Path, class Visitor>
void ForEachNumber(Path& path, Visitor visit) {
    const auto axes = [&visit](auto& vector) {
        for (int axis = 0; axis < 3; ++axis) visit(vector[axis]);
    };
    for (std::size_t frame = 0; frame < path.FrameCount(); ++frame) {
        axes(path.positions[frame]);
        axes(path.rotations[frame]);
        for (auto& position : path.wheelsPos[frame]) axes(position);
        for (auto& angles : path.wheelsRot[frame]) axes(angles);
    }
}

}  // namespace

std::optional<std::filesystem::path> PathFor(std::string_view sceneName) {
    constexpr auto kNowhere = std::string_view::npos;
    if (sceneName.find_first_of("/\\") != kNowhere || sceneName.find("..") != kNowhere) return std::nullopt;
    return std::filesystem::path("Saves") / (std::string(sceneName) + ".ghost");
}

std::string Encode(const StoredGhost& ghost) {
    std::string bytes(kMagic);
    PutWord(bytes, static_cast<std::uint32_t>(ghost.CarPosition));
    PutWord(bytes, static_cast<std::uint32_t>(ghost.FrameCount()));
    ForEachNumber(ghost, [&bytes](float number) { PutWord(bytes, std::bit_cast<std::uint32_t>(number)); });
    return bytes;
}

std::optional<StoredGhost> Decode(std::string_view bytes) {
    if (bytes.size() < kHeaderSize || !bytes.starts_with(kMagic)) return std::nullopt;
    bytes.remove_prefix(kMagic.size());

    StoredGhost ghost;
    ghost.CarPosition = static_cast<int>(TakeWord(bytes));
    const std::uint32_t frames = TakeWord(bytes);
    // Checked before the lists are resized, so a damaged count cannot cause a huge allocation.
    // Three frames need exactly 360 bytes. The product is taken in 64 bits because a large count,
    // such as 40 million, would wrap in 32 and might match by chance.
    if (bytes.size() != std::uint64_t{frames} * kFrameSize) return std::nullopt;

    ghost.positions.resize(frames);
    ghost.rotations.resize(frames);
    ghost.wheelsPos.resize(frames);
    ghost.wheelsRot.resize(frames);
    bool finite = true;
    ForEachNumber(ghost, [&](float& number) {
        number = std::bit_cast<float>(TakeWord(bytes));
        finite = finite && std::isfinite(number);
    });
    // A single NaN or infinity rejects the whole ghost.
    if (!finite) return std::nullopt;
    return ghost;
}

}  // namespace kv::GhostFile
