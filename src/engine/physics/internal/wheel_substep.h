#pragma once

#include "engine/physics/internal/motion.h"
#include "engine/physics/wheel_collider.h"

// A wheel's substep is inline in the body's loop over its wheels, which takes it several times a physics step.

namespace kv {

namespace wheel {

inline constexpr float kSteepestGround = 0.3f;  ///< The cosine between ground and wheel, below which it is a wall.
inline constexpr float kLeastTravel = 0.001f;   ///< m.
inline constexpr float kLeastInertia = 0.001f;  ///< kg m².

}  // namespace wheel

inline float WheelCollider::CompressionAt(float groundDistance) const {
    return 1.0f - (groundDistance - radius) / std::max(suspensionDistance, wheel::kLeastTravel);
}

[[gnu::always_inline]] inline WheelCollider::Push WheelCollider::Substep(const physics::Motion& motion, Vec3 up,
                                                                         float deltaTime) {
    Tyre::Conditions conditions{.radius = radius,
                                .inertia = std::max(0.5f * mass * Square(radius), wheel::kLeastInertia),
                                .damping = wheelDampingRate,
                                .motorTorque = motorTorque,
                                .brakeTorque = std::max(0.0f, brakeTorque),
                                .carriedMass = sprungMass};
    spinAngle += tyre.Spin() * deltaTime * kRadToDeg;
    if (std::abs(spinAngle) > 360.0f) spinAngle = Repeat(spinAngle, 360.0f);
    if (!grounded) {
        tyre.Step(conditions, forwardFriction, sidewaysFriction, deltaTime);
        return {};
    }

    const Vec3 normal = contact.normal;
    const Vec3 top = motion.rotation * mount;
    const float facing = std::max(glm::dot(up, normal), wheel::kSteepestGround);
    const float distance = glm::dot(motion.center - contact.point + top, normal) / facing;
    const Vec3 arm = top - up * (distance - forceAppPointDistance);
    const Vec3 velocity = motion.VelocityAt(arm);
    const Vec3 right = glm::normalize(glm::cross(normal, motion.rotation * heading));
    const Vec3 forward = glm::cross(right, normal);

    const float squeeze = CompressionAt(distance);
    if (squeeze > 0.0f) {
        conditions.load =
            suspensionSpring.Load(squeeze, -glm::dot(velocity, normal) / facing, suspensionDistance, sprungMass);
    }
    conditions.velocity = {glm::dot(velocity, right), glm::dot(velocity, forward)};
    const Vec2 grip = tyre.Step(conditions, forwardFriction, sidewaysFriction, deltaTime);

    contact.load = conditions.load;
    contact.forwardSlip = tyre.ForwardSlip();
    contact.sidewaysSlip = tyre.SidewaysSlip();
    return {normal * conditions.load + right * grip.x + forward * grip.y, arm};
}

}  // namespace kv
