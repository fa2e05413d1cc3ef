#pragma once

#include "vehicles/car_setup.h"
#include "vehicles/styling_details.h"
#include "vehicles/tuning.h"

/// The older car model: nine tuning groups, five styling parts and two paint slots. Where only the stored record is
/// needed, include "vehicles/car_setup.h".
namespace kv::VehicleUtility {

/// Builds the nine groups anew from the ranges of the car's settings.
void SetupMaxMin(TunableCar& car);
/// Prices the paint, the tuning steps and the styling parts by the car's class and price, and gives every group its
/// steps.
void SetupPrices(TunableCar& car);
/// Both rounded down to hundreds.
Vec2 GetPrice(float low, float high);

/// The model's position in the car catalogue; 0 when it has none.
int GetGlobalCarId(OldVehicleName model);

}  // namespace kv::VehicleUtility
