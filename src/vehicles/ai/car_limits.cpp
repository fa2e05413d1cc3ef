#include "vehicles/ai/car_limits.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "world/road_material.h"

namespace kv {
namespace {

constexpr float kBrakingWheels = 2.4f;  ///< Both front wheels, and a fifth of each rear one.
constexpr float kBrakingLoad = 0.6f;    ///< The share of the weight on the wheels that brake hard.

const Kivo_WheelCollider::Ground& GroundOf(RoadSurface surface) {
    return Kivo_WheelCollider::GetCurrentMaterial(&MaterialOf(surface));
}

}  // namespace

CarLimits::CarLimits(const Kivo_CarControllerV3& car) {
    const WheelCollider& front = car.FrontLeftWheelCollider->wheelCollider();
    const auto along = [&car](const Component& wheel) { return car.Owner().PointToLocal(wheel.Owner().Position()).z; };
    wheelbase = along(front) - along(*car.RearLeftWheelCollider);
    frontArm = along(front) - car.rigid->CenterOfMass().z;
    peakSlip = front.sidewaysFriction.extremumSlip;
    brakes = kBrakingWheels * car.brakeTorque / (front.radius * car.rigid->Mass());
    drag = car.rigid->drag;
    tyreShare = 1.0f - (car.steeringHelper ? car.steerHelperLinearVelStrength * 0.5f : 0.0f);
}

float CarLimits::Cornering(RoadSurface surface) const {
    return GroundOf(surface).sidewaysStiffness * Physics::kGravity / tyreShare;
}

float CarLimits::Braking(RoadSurface surface, float speed) const {
    return std::min(brakes, GroundOf(surface).forwardStiffness * Physics::kGravity * kBrakingLoad) + drag * speed;
}

float CarLimits::SlipFor(float acceleration, RoadSurface surface) const {
    // The inverse of the tyre's curve up to its peak, t * (2 - t).
    const float used = Clamp01(std::abs(acceleration) / Cornering(surface));
    return Sign(acceleration) * peakSlip * (1.0f - std::sqrt(1.0f - used));
}

}  // namespace kv
