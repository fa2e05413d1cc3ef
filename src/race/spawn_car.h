#pragma once

#include <memory>

#include "data/enums.h"
#include "engine/math/math.h"

namespace kv {

class PlayerVehicle;
class RaceControl;
class VehicleManager;
struct AllVehicles;

/// Stands a new car of that model on the ground at `place`, registered as the player's, with its engine running and
/// without control. The catalogue's first model stands in for an unknown one.
VehicleManager& SpawnCar(const AllVehicles& catalogue, OldVehicleName model, const Pose& place);

/// The same for an owned car, configured for the race.
VehicleManager& SpawnRaceCar(const AllVehicles& catalogue, const std::shared_ptr<PlayerVehicle>& owned,
                             const Pose& place, RaceControl* race);

}  // namespace kv
