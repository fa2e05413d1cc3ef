#pragma once

#include "vehicles/ai/car_limits.h"
#include "vehicles/ai/car_motion.h"

namespace kv {

/// A state of turning for the steering to bring about. Positive is to the right.
struct Turn {
    float acceleration = 0.0f;  ///< Sideways (m/s²).
    float slip = 0.0f;          ///< Of the nose against the course (radians).
};

/// The steering input for that turn. The front wheels are aimed relative to where their axle is really going, so
/// a tail that steps out is met with opposite lock.
float SteeringFor(const Turn& turn, const Kivo_CarControllerV3& car, const CarMotion& motion, const CarLimits& limits,
                  RoadSurface surface);

}  // namespace kv
