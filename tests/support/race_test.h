#pragma once

#include "playtest/race_start.h"
#include "race/game_mode.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "support/hub_test.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

/// A test that goes straight from a new player's hub onto a track.
class RaceTest : public HubTest {
protected:
    /// Loads a sandbox race, in the current car unless one is given, as far as its prepare screen.
    void Load(std::string_view levelId, GameModes mode, std::shared_ptr<PlayerVehicle> car = nullptr);
    /// The same for a race that the hub has already been told to start.
    void AwaitPrepareScreen();
    /// Through the countdown.
    void Start();
    /// False when the race is still running after `limit` real seconds.
    [[nodiscard]] bool RunToFinish(double limit = 300.0);

    static LevelManager& Race() { return *CurrentRace(); }
    static GameMode& Mode() { return *Race().CurrentGameMode; }
    static VehicleManager& Car() { return *Race().playerVehicle; }

    std::vector<RaceOutcome> outcomes;  ///< Of every race so far.
};

}  // namespace kv
