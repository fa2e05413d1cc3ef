#pragma once

#include "content/cars/chassis.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "world/layers.h"
#include "world/surfaces.h"

namespace kv {

/// A bare chassis with about the values that a stock car of its class races with.
struct TestCar {
    Enums::Klass klass = Enums::Klass::K1;
    Enums::Setup setup = Enums::Setup::Race;
    Vec3 position{0.0f, 0.33f, 0.0f};
    float upgrades = 0.02f;  ///< 0..1 of what details can add.

    Kivo_CarControllerV3& Spawn() const;
};

/// Flat ground without end, on the drift layer.
Collider& AddYard(const PhysicsMaterial& surface = Surface::kAsphalt);

/// Between the car's nose and its travel (degrees).
float SlipAngle(const Kivo_CarControllerV3& car);

}  // namespace kv
