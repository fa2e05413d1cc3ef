#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kv {

/// The parts of a drawn frame, in the order in which they are drawn.
enum class Pass { Prepare, Shadows, Opaque, Sky, Transparent, Effects, Overlay, Count };

inline constexpr std::size_t kPassCount = static_cast<std::size_t>(Pass::Count);
inline constexpr std::array<std::string_view, kPassCount> kPassNames = {"prepare",     "shadows", "opaque", "sky",
                                                                        "transparent", "effects", "overlay"};

/// What the passes of the frames drawn while it was being kept have cost, summed.
struct PassTimes {
    std::array<double, kPassCount> wallMs{};
    std::array<double, kPassCount> processorMs{};  ///< Of every thread of the process, the rasteriser's among them.
    std::array<int, kPassCount> triangles{};
    int frames = 0;
};

/// Splits frames into their passes, for measuring. While it keeps times, it waits for each pass to be drawn before
/// the next is begun, which makes the frames slower than they would be.
namespace PassClock {

/// Null stops keeping times.
void Keep(PassTimes* into);
bool IsKeeping();

/// At the start of a frame.
void Start();
/// At the end of a pass: what has been asked since the last lap is waited for and counted to `pass`.
void Lap(Pass pass);

}  // namespace PassClock
}  // namespace kv
