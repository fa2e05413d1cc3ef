#pragma once

#include <span>
#include <utility>

#include "vehicles/car_setup.h"
#include "vehicles/styling_details.h"
#include "vehicles/tuning.h"

namespace kv {
struct AllVehicles;
}

/// The older car model: nine tuning groups, five styling parts and two paint slots. Where only the stored record is
/// needed, include "vehicles/car_setup.h".
namespace kv::VehicleUtility {

/// Builds the nine groups anew from the ranges of the car's settings.
void SetupMaxMin(TunableCar& car);

/// Prices the paint, the tuning steps and the styling parts by the car's class and price.
void SetupPrices(TunableCar& car);
void SetupRepaintPrices(TunableCar& car);
/// Gives every group its steps, at a price drawn from `prices`.
void SetupStepPrices(TunableCar& car, std::span<const int> prices);
/// Both rounded down to hundreds.
Vec2 GetPrice(float low, float high);

/// The model's position in the car catalogue; 0 when it has none.
int GetGlobalCarId(OldVehicleName model);

/// An opponent of about the player's mass and power, with its styling and paint drawn by lot. It drives the player's
/// own model when no car of the catalogue is a match.
CarSetup GenerateBotLikePlayer(const CarSetup& player, const AllVehicles& catalogue, std::span<const CarColor> palette);
/// From the hub's catalogue and palette.
CarSetup GenerateBotLikePlayer(const CarSetup& player);

}  // namespace kv::VehicleUtility
