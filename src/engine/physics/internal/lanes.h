#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/math.h"

// Four floats side by side, each worked out by the same operations, in the same order, as one float alone: a body's
// wheels take their substeps together, one to a lane, and each gives the bits that it would give alone. Only
// operations that round each lane as a single float does are here: no fused or reordered arithmetic.

namespace kv::lanes {

using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));

inline constexpr int kLanes = 4;

inline F4 All(float value) {
    return F4{value, value, value, value};
}

/// `std::max(one, other)`, which gives `one` unless it is less than `other`.
inline F4 Max(F4 one, F4 other) {
    return one < other ? other : one;
}

/// `std::min(one, other)`, which gives `one` unless `other` is less.
inline F4 Min(F4 one, F4 other) {
    return other < one ? other : one;
}

/// As `kv::Clamp`: `low` is tested first.
inline F4 Clamp(F4 value, F4 low, F4 high) {
    return value < low ? low : (value > high ? high : value);
}

inline F4 Abs(F4 value) {
    return reinterpret_cast<F4>(reinterpret_cast<I4>(value) & 0x7fffffff);
}

/// As `kv::Sign`: 1 for zero.
inline F4 Sign(F4 value) {
    return value >= All(0.0f) ? All(1.0f) : All(-1.0f);
}

inline F4 Sqrt(F4 value) {
#ifdef __SSE__
    // The same correctly rounded root in each lane as one float's.
    return __builtin_ia32_sqrtps(value);
#else
    F4 root;
    for (int lane = 0; lane < kLanes; ++lane) root[lane] = std::sqrt(value[lane]);
    return root;
#endif
}

inline F4 Atan(F4 value) {
    F4 angle;
    for (int lane = 0; lane < kLanes; ++lane) angle[lane] = std::atan(value[lane]);
    return angle;
}

/// A vector in each lane.
struct V3 {
    F4 x;
    F4 y;
    F4 z;

    static V3 All(Vec3 vector) { return {lanes::All(vector.x), lanes::All(vector.y), lanes::All(vector.z)}; }
    Vec3 At(int lane) const { return {x[lane], y[lane], z[lane]}; }
    void Set(int lane, Vec3 vector) {
        x[lane] = vector.x;
        y[lane] = vector.y;
        z[lane] = vector.z;
    }

    V3 operator+(const V3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    V3 operator-(const V3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    V3 operator*(F4 scale) const { return {x * scale, y * scale, z * scale}; }
};

/// As `glm::dot`: the products summed from x to z.
inline F4 Dot(const V3& one, const V3& other) {
    return one.x * other.x + one.y * other.y + one.z * other.z;
}

/// As `glm::cross`.
inline V3 Cross(const V3& one, const V3& other) {
    return {one.y * other.z - other.y * one.z, one.z * other.x - other.z * one.x, one.x * other.y - other.x * one.y};
}

/// As `glm::normalize`: times one over the length.
inline V3 Normalize(const V3& vector) {
    return vector * (All(1.0f) / Sqrt(Dot(vector, vector)));
}

/// As a `Quat` times a `Vec3`, with the same turn in every lane.
inline V3 Rotate(Quat rotation, const V3& vector) {
    const V3 axis = V3::All({rotation.x, rotation.y, rotation.z});
    const V3 uv = Cross(axis, vector);
    const V3 uuv = Cross(axis, uv);
    return vector + (uv * All(rotation.w) + uuv) * All(2.0f);
}

}  // namespace kv::lanes
