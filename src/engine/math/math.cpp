/*
 * Smoothing, angle, triangle and rotation helpers, all without state of their own. The scalar and
 * vector SmoothDamp share one spring step, whose velocity lives with the caller; angles go through
 * DeltaAngle to take the short way round. The rotation builders lean on Normalized giving exactly
 * zero for a vector without direction, and test for that to catch degenerate input.
 */
#include "engine/math/math.h"

namespace kv {
namespace {

// Crossing with an axis nearly parallel to `unit` would give almost nothing, so vectors close to
// the z axis use up instead.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(glm::cross(std::abs(unit.z) < 0.9f ? kForward : kUp, unit));
}

/// One step of a critically damped spring; `offset` is the distance from its rest position.
template <class Value>
Value DampOffset(Value offset, Value& velocity, float smoothTime, float deltaTime) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    // The exact solution of the spring, so large steps stay stable. `drift` needs the old velocity
    // and must come before the update. Offset 10 at rest with smoothTime 1 and deltaTime 0.5:
    // omega 2, decay 0.368, drift 10, next 7.36, velocity -7.36.
    const Value drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    const Value next = (offset + drift) * decay;
    // A negative dot product means the step crossed the rest position; it stops there and drops
    // its velocity.
    if (glm::dot(next, offset) >= 0.0f) return next;
    velocity = Value(0.0f);
    return Value(0.0f);
}

}  // namespace

float PingPong(float value, float length) {
    // For length 3, value 4 folds back to 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn comes out as
    // +180.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // No time has passed, so the velocity is left alone too.
    if (deltaTime <= 0.0f) return current;
    // Speed is limited by chasing a nearer goal: from 0 to 100 with maxSpeed 10 and smoothTime 1,
    // the offset is cut to -10 and the spring rests at 10 for this step. With infinite maxSpeed
    // nothing is cut.
    const float reach = maxSpeed * std::max(smoothTime, 1e-4f);
    const float offset = Clamp(current - target, -reach, reach);
    const float rest = std::abs(offset) < reach ? target : current - offset;
    return rest + DampOffset(offset, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the equivalent of `target` nearest to `current`, so the result can leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 unitNormal) {
    return vector - unitNormal * glm::dot(vector, unitNormal);
}

Vec3 ClosestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    // By the region of the triangle's plane that the point projects into: a corner, an edge or the face.
    const Vec3 ab = b - a, ac = c - a, ap = point - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vec3 bp = point - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    // `vc`, `vb` and `va` are the unscaled weights of c, b and a; one that is not positive puts
    // the point on or beyond the opposite edge. With a at the origin, b (4, 0, 0), c (0, 4, 0) and
    // point (1, -2, 5), vc is -128 and d1 / (d1 - d3) is 4 / 16, giving (1, 0, 0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = point - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float scale = 1.0f / (va + vb + vc);
    return a + ab * (vb * scale) + ac * (vc * scale);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    return target + DampOffset(current - target, velocity, smoothTime, deltaTime);
}

float Angle(Vec3 from, Vec3 to) {
    // Needs no unit vectors, since both arguments scale alike, and stays accurate near 0 and 180,
    // where an arc cosine does not.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(yaw * kDegToRad, kUp) * glm::angleAxis(pitch * kDegToRad, kRight) *
           glm::angleAxis(roll * kDegToRad, kForward);
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The matrix columns are the rotated axes. Forward alone gives pitch and yaw; roll comes from
    // the heights of right and up.
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);

    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    if (level < 1e-4f) {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
        radians.z = 0.0f;
    }

    // Rounding noise just below zero reads as 0, not as 360.
    const auto wrap = [](float angle) { return angle < -1e-4f ? angle + 360.0f : std::max(angle, 0.0f); };
    const Vec3 degrees = radians * kRadToDeg;
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0.0f) ? Quat() : glm::angleAxis(angle * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0.0f)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` along `forward` leaves the sideways axis undefined, so the shortest turn from +z
    // decides. Otherwise `up` is only a hint, squared up by the second cross product.
    if (x == Vec3(0.0f)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel and opposite vectors have no cross product. For opposite ones any perpendicular
    // serves as the axis of the half turn; for parallel ones the angle is 0 and the axis does not
    // matter.
    return AngleAxis(Angle(from, to), axis == Vec3(0.0f) ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat Lerp(Quat from, Quat to, float t) {
    const float weight = Clamp01(t);
    // q and -q are the same rotation, so the sign picks the nearer of the two. The blend is
    // shorter than a unit quaternion and has to be normalized.
    return glm::normalize(from * (1.0f - weight) + to * (weight * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat from, Quat to) {
    // The dot product is the cosine of half the angle. Rounding can lift it above 1, where acos
    // would give NaN.
    return 2.0f * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)) * kRadToDeg;
}

}  // namespace kv
