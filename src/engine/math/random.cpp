/*
 * Derives floats, whole numbers and points from one 64-bit counter, so the seed and the order of
 * calls fix every result.
 */
#include "engine/math/random.h"

#include "engine/base/app_local.h"

namespace kv {

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and 1 is never
    // reached.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, since -2000000000 to 2000000000 spans more than an `int` holds.
    const auto width = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % width));
}

float RandomGenerator::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // Points outside the circle are drawn again, so one call may use several pairs of numbers.
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

RandomGenerator& Random::Generator() {
    static AppLocal<RandomGenerator> generator;
    return *generator;
}

}  // namespace kv
