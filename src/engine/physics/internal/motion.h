#pragma once

#include "engine/math/math.h"

namespace kv::physics {

/// Where a body's centre of mass is and how it moves, in world space.
struct Motion {
    Vec3 center;
    Quat rotation;
    Vec3 velocity;
    Vec3 spin;  ///< rad/s.

    Vec3 VelocityAt(Vec3 arm) const { return velocity + glm::cross(spin, arm); }

    /// Inline, as each substep of a body on wheels takes it.
    [[gnu::always_inline]] void Advance(float deltaTime) {
        center += velocity * deltaTime;
        rotation = glm::normalize(rotation + Quat(0.0f, spin * (0.5f * deltaTime)) * rotation);
    }
};

}  // namespace kv::physics
