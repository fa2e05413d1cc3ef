#include "vehicles/ai/steering.h"

#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {
namespace {

constexpr float kSlipRate = 3.0f;    ///< How fast a wrong slip angle is corrected (1/s).
constexpr float kYawGain = 0.25f;    ///< Radians of lock for each radian a second of yaw that is missing.
constexpr float kLeastSpeed = 4.0f;  ///< m/s.

}  // namespace

float SteeringFor(const Turn& turn, const Kivo_CarControllerV3& car, const CarMotion& motion, const CarLimits& limits,
                  RoadSurface surface) {
    const float speed = std::max(motion.speed, kLeastSpeed);
    const float yawRate = turn.acceleration / speed + kSlipRate * (turn.slip - motion.slip);
    const float axleCourse = limits.frontArm * motion.yawRate / speed - motion.slip;
    const float frontSlip = limits.SlipFor(turn.acceleration, surface) + kYawGain * (yawRate - motion.yawRate);
    const float wheels = axleCourse + Clamp(frontSlip, -limits.peakSlip, limits.peakSlip);

    // The controller adds some opposite lock of its own.
    const float lock = car.steerAngle * car.FrontLeftWheelCollider->steeringMultiplier * kDegToRad;
    return Clamp(wheels / lock - car._counterSteerInput(), -1.0f, 1.0f);
}

}  // namespace kv
