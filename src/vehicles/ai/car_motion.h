#pragma once

#include "engine/math/math.h"

namespace kv {

class Kivo_CarControllerV3;

/// What a driver feels of the car, seen from above. Angles are in radians, and positive is to the right.
struct CarMotion {
    Vec3 position;
    Vec3 course = kForward;  ///< The way it travels; where it points when it is slow or rolls back.
    float speed = 0.0f;      ///< m/s; negative when rolling back.
    float slip = 0.0f;       ///< How far the nose points to the right of the course.
    float yawRate = 0.0f;    ///< Per second.

    explicit CarMotion(const Kivo_CarControllerV3& car);
};

/// From one direction to the other, seen from above: radians, positive to the right.
float TurnBetween(Vec3 from, Vec3 to);

}  // namespace kv
