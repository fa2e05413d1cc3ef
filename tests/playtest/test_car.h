#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "data/enums.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "playtest/simulation.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/vehicle_manager.h"
#include "world/layers.h"
#include "world/surfaces.h"

namespace kv {

/// An owned car that needs no inventory.
struct TestCar {
    int model = 0;  ///< Its place in the catalogue.
    Enums::Setup setup = Enums::Setup::Race;
    bool upgraded = false;  ///< With the best details of its class, fully tuned.
    Vec3 position;          ///< On the ground.

    std::shared_ptr<PlayerVehicle> Owned() const;
    /// Built from its template and configured as a race does it, with control. The keys drive it.
    VehicleManager& SpawnForPlayer() const;
    /// The same, but it ignores the keys: write the controller's inputs.
    Kivo_CarControllerV3& Spawn() const;
};

/// Flat ground without end, on the drift layer.
Collider& AddYard(const PhysicsMaterial& surface = Surface::kAsphalt);

/// Between the car's nose and its travel (degrees).
float SlipAngle(const Kivo_CarControllerV3& car);

/// Holds these driving keys, and lets the others go.
void HoldKeys(std::initializer_list<std::string_view> keys);

/// An engine of its own with one car, settled on an endless yard.
struct TestDrive : Simulation {
    VehicleManager& manager;
    Kivo_CarControllerV3& car;

    explicit TestDrive(const TestCar& which, const Settings& settings = {},
                       const PhysicsMaterial& surface = Surface::kAsphalt);

    /// On full throttle. False when the car does not get there in half a minute.
    bool SpeedUpTo(float speed);
    /// Whether one more frame earns drift points.
    bool ScoresInNextFrame();
};

}  // namespace kv
