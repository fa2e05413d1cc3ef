#pragma once

#include <span>

#include "engine/math/math.h"

namespace kv {

class Collider;

struct ContactPoint {
    Vec3 point;   ///< World space (m).
    Vec3 normal;  ///< From the other collider towards the own one.
};

/// Two solid colliders touching, as seen from one of them. Valid only while the handler runs.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 relativeVelocity;                   ///< The other's less the own, before the impact (m/s).
    std::span<const ContactPoint> contacts;  ///< Empty on exit.
};

}  // namespace kv
