#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace kv {

/// A small generator that gives the same numbers on every platform. Content and cosmetic effects own seeded ones,
/// so that what is built or drawn never changes the game's luck.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// 0 up to, but not including, 1.
    float Value();
    /// `low` up to, but not including, `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The game's one generator, seeded by the application.
namespace Random {

RandomGenerator& Generator();

inline float Value() {
    return Generator().Value();
}

inline int Range(int low, int high) {
    return Generator().Range(low, high);
}

inline float Range(float low, float high) {
    return Generator().Range(low, high);
}

}  // namespace Random
}  // namespace kv
