#pragma once

#include <memory>
#include <string_view>

#include "core/game_modes.h"
#include "data/enums.h"

namespace kv {

class LevelManager;
class PlayerVehicle;

/// The owned car that is selected.
std::shared_ptr<PlayerVehicle> CurrentCar();
/// A car as it is sold, with its setup's default details. The player does not own it.
std::shared_ptr<PlayerVehicle> StockCar(Enums::AwalibleVehicles model, Enums::Setup setup);

/// Puts the car into the hub's session, with an opponent like it.
void EnterCar(std::shared_ptr<PlayerVehicle> car);
/// Starts loading that race as the map screen would, whatever is locked. Throws `PlayError` for an unknown level.
void StartSandboxRace(std::string_view levelId, GameModes mode, std::shared_ptr<PlayerVehicle> car);

/// The race of the loaded scene, once it has its cars; else null.
LevelManager* CurrentRace();

}  // namespace kv
