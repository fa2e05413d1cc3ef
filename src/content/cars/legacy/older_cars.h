#pragma once

#include "data/enums.h"

// The templates of the older generation's cars. Like the live ones, each has its origin at the height of its hubs.

namespace kv {

class CarGameManager;
class Kivo_CarControllerV3_old;
class Object;
class Vehicle;
struct ChassisPlan;

/// A stock car of that model, awake, with a `CarGameManager` in place of the `VehicleManager`. It needs the hub.
CarGameManager& BuildOlderRaceCar(Object& car, OldVehicleName model);

/// The strongest model. Nobody drives it.
void BuildBossCar(Object& car);
/// Its driver chases the car tagged "Player".
void BuildPoliceCar(Object& car);

/// A priced `Vehicle` at step 0, standing still.
Vehicle& BuildOlderGarageCar(Object& car, OldVehicleName model);

/// Like `RigChassis`, with the older controller and wheels and a `CarGameManager`. It is left for `Init` to wake.
Kivo_CarControllerV3_old& RigOlderChassis(Object& car, ChassisPlan plan);

}  // namespace kv
