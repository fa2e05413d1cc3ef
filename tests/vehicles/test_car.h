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

/// A model's bare chassis, with the values that it races with.
struct TestCar {
    int model = 0;  ///< Its place in the catalogue.
    Enums::Setup setup = Enums::Setup::Race;
    bool upgraded = false;  ///< With the best details of its class, fully tuned.
    Vec3 position;          ///< On the ground.

    Kivo_CarControllerV3& Spawn() const;
};

/// Flat ground without end, on the drift layer.
Collider& AddYard(const PhysicsMaterial& surface = Surface::kAsphalt);

/// Between the car's nose and its travel (degrees).
float SlipAngle(const Kivo_CarControllerV3& car);

}  // namespace kv
