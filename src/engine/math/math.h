#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space: +x right, +y up, +z forward. Angles are in degrees; positive yaw turns right, positive pitch looks down.

namespace kv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< The default is no rotation.
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kKmhPerMps = 3.6f;

inline const Vec3 kRight{1.0f, 0.0f, 0.0f};
inline const Vec3 kUp{0.0f, 1.0f, 0.0f};
inline const Vec3 kForward{0.0f, 0.0f, 1.0f};

struct Pose {
    Vec3 position;
    Quat rotation;
};

// Numbers

/// Unlike `std::clamp`, defined for bounds in the wrong order: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float Square(float value) {
    return value * value;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1, here and in every other `Lerp`.
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Rises smoothly from 0 at `from` to 1 at `to`.
constexpr float SmoothRamp(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3.0f - 2.0f * t);
}

namespace detail {

inline int Saturate(float whole) {
    if (std::isnan(whole)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

inline constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector(0.0f);
}

template <class Vector>
Vector NoLongerThan(Vector vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0.0f ? vector * (maxLength / length) : vector;
}

}  // namespace detail

// The small ones that the simulation calls many times a step are inline.

/// Halves go to the even neighbour. Like the two below it saturates, and gives 0 for NaN.
inline int RoundToInt(float value) {
    return detail::Saturate(std::nearbyint(value));
}

inline int FloorToInt(float value) {
    return detail::Saturate(std::floor(value));
}

inline int CeilToInt(float value) {
    return detail::Saturate(std::ceil(value));
}

/// Wraps into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length);

inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Critically damped smoothing that never overshoots. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Vectors

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
    return detail::UnitOrZero(vector);
}

inline Vec3 Normalized(Vec3 vector) {
    return detail::UnitOrZero(vector);
}

inline Vec2 ClampLength(Vec2 vector, float maxLength) {
    return detail::NoLongerThan(vector, maxLength);
}

inline Vec3 ClampLength(Vec3 vector, float maxLength) {
    return detail::NoLongerThan(vector, maxLength);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 unitNormal);
/// The point of the triangle abc that lies nearest to `point`.
Vec3 ClosestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// 0..180.
float Angle(Vec3 from, Vec3 to);
/// -180..180; about the up axis, positive when `to` lies to the right.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

// Rotations

/// Applies roll (z), then pitch (x), then yaw (y).
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 angles);
/// Each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Turns +z to `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat from, Quat to);

}  // namespace kv
