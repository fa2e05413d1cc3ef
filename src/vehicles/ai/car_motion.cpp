/*
 * Takes a snapshot of the car's movement in the horizontal plane and measures signed angles there.
 */
#include "vehicles/ai/car_motion.h"

#include "engine/physics/rigid_body.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

constexpr float kLeastTravel = 3.0f;  ///< Below it the velocity says little about the direction (m/s).

}  // namespace

CarMotion::CarMotion(const Kivo_CarControllerV3& car)
    : position(car.rigid->WorldCenterOfMass()), speed(car.ForwardSpeed()), yawRate(car.rigid->AngularVelocity().y) {
    const Vec3 heading = car.rigid->Rotation() * kForward;
    // The speed is still signed here, so a car rolling back takes its heading as course and has no
    // slip.
    const bool travelling = speed > kLeastTravel;
    course = Normalized(ProjectOnPlane(travelling ? car.rigid->Velocity() : heading, kUp));
    slip = TurnBetween(course, heading);
    // Forward speed misses the sideways part of a slide.
    if (travelling) speed = car.rigid->Speed();
}

float TurnBetween(Vec3 from, Vec3 to) {
    // From +z to +x this is atan2(1, 0), a quarter turn to the right.
    return std::atan2(from.z * to.x - from.x * to.z, from.x * to.x + from.z * to.z);
}

}  // namespace kv
