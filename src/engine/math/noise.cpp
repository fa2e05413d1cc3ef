/*
 * Gradient noise in 0..1, plus one hashed value per grid cell. Octave blends the ramps of the four
 * corners around a point, each with a heading picked by Hash; Tiling sums octaves of doubling
 * frequency and halving weight, and Fractal is Tiling without a period. Results depend on the
 * arguments alone, so the same seed repeats the same pattern.
 */
#include "engine/math/noise.h"

#include <array>
#include <cstdint>

namespace kv::Noise {
namespace {

constexpr int kNoPeriod = 0;

std::uint32_t Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps, so negative coordinates and large products are well defined.
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(y) * 0x85EBCA77u +
                         static_cast<std::uint32_t>(seed) * 0xC2B2AE3Du;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
    return hash ^ (hash >> 15);
}

/// The height at (dx, dy) of the tilted plane through a corner of the grid.
float Ramp(int x, int y, float dx, float dy, int period, int seed) {
    constexpr float kLong = 0.9239f;
    constexpr float kShort = 0.3827f;
    // Sines of eight headings 45 degrees apart, starting at 22.5. Two entries on is a quarter
    // turn, which makes it the cosine.
    constexpr std::array kSines = {kShort, kLong, kLong, kShort, -kShort, -kLong, -kLong, -kShort};
    if (period != kNoPeriod) {
        // `%` keeps the sign of x, hence the second round: with period 4, -1 becomes 3, and corner
        // 4 matches corner 0.
        x = (x % period + period) % period;
        y = (y % period + period) % period;
    }
    const std::uint32_t heading = Hash(x, y, seed);
    return kSines[heading % 8] * dx + kSines[(heading + 2) % 8] * dy;
}

float Fade(float t) {
    // First and second derivatives are zero at 0 and 1, so neighbouring cells join without a
    // visible crease.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Octave(Vec2 point, int period, int seed) {
    constexpr float kToUnitRange = 0.75f;
    const int x = FloorToInt(point.x);
    const int y = FloorToInt(point.y);
    const float dx = point.x - static_cast<float>(x);
    const float dy = point.y - static_cast<float>(y);
    const auto row = [&](int corner, float offset) {
        return LerpUnclamped(Ramp(x, corner, dx, offset, period, seed),
                             Ramp(x + 1, corner, dx - 1.0f, offset, period, seed), Fade(dx));
    };
    return Clamp01(0.5f + kToUnitRange * LerpUnclamped(row(y, dy), row(y + 1, dy - 1.0f), Fade(dy)));
}

}  // namespace

float Perlin(Vec2 point, int seed) {
    return Octave(point, kNoPeriod, seed);
}

float Fractal(Vec2 point, int octaves, int seed) {
    return Tiling(point, kNoPeriod, octaves, seed);
}

float Tiling(Vec2 point, int period, int octaves, int seed) {
    constexpr int kSeedStep = 101;
    float sum = 0.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        const int scale = 1 << octave;
        const float weight = 1.0f / static_cast<float>(scale);
        // The period grows with the frequency, so all octaves repeat over the same distance:
        // period 4 becomes 8 at double scale. kNoPeriod stays 0. The changed seed keeps octaves
        // from repeating one another's pattern.
        sum += weight * Octave(point * static_cast<float>(scale), period * scale, seed ^ (octave * kSeedStep));
        total += weight;
    }
    // Dividing by the weights, 1.75 for three octaves, keeps the sum in 0..1; without octaves the
    // middle value stands in.
    return total > 0.0f ? sum / total : 0.5f;
}

float Cell(int x, int y, int seed) {
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Hash(x, y, seed) >> 8) / static_cast<float>(1 << 24);
}

}  // namespace kv::Noise
