#pragma once

#include <memory>

#include "data/enums.h"
#include "playtest/simulation.h"
#include "race/game_mode.h"
#include "vehicles/ai/driving_style.h"

namespace kv {

/// The setup that a player would bring to that race.
Enums::Setup SetupFor(const LevelTargetResults& level, GameModes mode);
/// The one of a new player's three cars that has this setup, as it comes.
std::shared_ptr<PlayerVehicle> StarterCar(Enums::Setup setup);

/// Sits through the loading and the countdown of a race that the hub has been told to start, and lets the autopilot
/// drive it to the end. Throws `PlayError` when it does not end.
RaceOutcome DriveRace(Simulation& game, const DrivingStyle& style = kFastStyle);

}  // namespace kv
