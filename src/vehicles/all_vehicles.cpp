/*
 * Finds templates by the car name in their settings, and sets a controller's gear count and curve
 * flag before asking it to create the curves.
 */
#include "vehicles/all_vehicles.h"

#include "engine/base/containers.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {

const VehicleTemplate* AllVehicles::Find(OldVehicleName model) const {
    return FindIf(allVehicles, [model](const VehicleTemplate& car) { return car.CarName() == model; });
}

void AllVehicles::Gears(Kivo_CarControllerV3& car) {
    car.totalGears = Kivo_CarControllerV3::kRaceGears;
    car.autoGenerateGearCurves = true;
    car.CreateGearCurves();
}

}  // namespace kv
