/*
 * Builds a car from its catalogue template, lifts it so that its wheels meet the ground, and
 * returns its manager. SpawnRaceCar adds the race and the owner's configuration to what SpawnCar
 * made.
 */
#include "race/spawn_car.h"

#include "engine/base/enum_names.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "vehicles/all_vehicles.h"
#include "vehicles/physics/kivo.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/player_vehicle.h"
#include "vehicles/race_control.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

VehicleManager& SpawnCar(const AllVehicles& catalogue, OldVehicleName model, const Pose& place) {
    const VehicleTemplate* found = catalogue.Find(model);
    // The fallback needs at least one model in the catalogue.
    const VehicleTemplate& chosen = found ? *found : catalogue.allVehicles.at(0);
    Object& car = Kivo::SpawnKivo(std::string(EnumName(chosen.CarName())), chosen.build, place.position, place.rotation,
                                  /*registerAsPlayer=*/true, /*controllable=*/false, /*engineRunning=*/true)
                      .Owner();
    // A car's origin is at the height of its hubs.
    car.SetPosition(place.position + car.Up() * car.FindInChildren<WheelCollider>()->radius);
    return car.Get<VehicleManager>();
}

VehicleManager& SpawnRaceCar(const AllVehicles& catalogue, const std::shared_ptr<PlayerVehicle>& owned,
                             const Pose& place, RaceControl* race) {
    VehicleManager& car = SpawnCar(catalogue, owned->vehicleName, place);
    // Set before the configuration, so that ConfigurateForRace can already reach the race.
    car.levelManager = race;
    car.ConfigurateForRace(owned);
    return car;
}

}  // namespace kv
