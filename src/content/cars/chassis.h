#pragma once

#include <array>

#include "content/sounds/engine_sounds.h"
#include "data/enums.h"

namespace kv {

class Kivo_CarControllerV3;
class Kivo_WheelCollider;
class Object;

/// What a drivable chassis is made to. Lengths are in metres.
struct ChassisPlan {
    Enums::Klass klass = Enums::Klass::K1;
    EngineVoice voice = EngineVoice::Saloon;

    float wheelbase = 2.6f;
    float track = 1.56f;  ///< Between the middles of an axle's tyres.
    float wheelRadius = 0.33f;
    float frontOverhang = 0.85f;
    float rearOverhang = 0.9f;
    float width = 1.8f;
    float height = 1.4f;  ///< Of the roof above the ground.

    Object* body = nullptr;  ///< The body's model, under the car. May be null, like the next.
    std::array<Object*, 4>
        wheelModels{};  ///< Front left, front right, rear left, rear right; each with its origin at its hub.

    // Null for the live controller and the live wheel.
    Kivo_CarControllerV3& (*addController)(Object&) = nullptr;
    Kivo_WheelCollider& (*addWheel)(Object&) = nullptr;
};

/// Makes `car` drivable: a rigid body with its collider, four wheels, and a controller with its class's gearing, the
/// Sport handling without assists, and its sounds. The controller is left for `AwakeMe` or `AwakeGarage` to wake.
///
/// The car's origin lies midway between the axles at the height of the hubs, so the ground is at -`wheelRadius`.
Kivo_CarControllerV3& RigChassis(Object& car, const ChassisPlan& plan);

}  // namespace kv
