/*
 * Reads, replaces and moves aside one enciphered save file. A missing file gives an empty result,
 * while a file that yields no record is marked damaged, so the caller can tell a first run from a
 * loss and keep the old bytes before writing anew.
 */
#include "data/legacy/save_file.h"

#include <fmt/format.h>

#include "data/legacy/record_bytes.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"

namespace kv::VORLAN {
namespace {

/// Far beyond any player's record.
constexpr std::uintmax_t kMostBytes = 16 << 20;

}  // namespace

SaveFile::Contents SaveFile::Read() const {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};

    Contents contents;
    if (const auto json = Cipher::Decipher(Files::Read(path, kMostBytes).value_or(""), passPhrase)) {
        contents.record = FromByteArray<Data>(std::as_bytes(std::span(*json)));
    }
    contents.damaged = !contents.record;
    return contents;
}

bool SaveFile::Write(std::string_view json) const {
    return Files::Replace(path, Cipher::Encipher(json, passPhrase));
}

std::filesystem::path SaveFile::SetAside() const {
    std::error_code error;
    std::filesystem::path aside = path.string() + ".damaged";
    // Takes the first free name: localData.damaged, then localData.damaged.2, then
    // localData.damaged.3.
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = fmt::format("{}.damaged.{}", path.string(), copy);
    }
    std::filesystem::rename(path, aside, error);
    // After a failed rename the file is still at its old path.
    return error ? path : aside;
}

}  // namespace kv::VORLAN
