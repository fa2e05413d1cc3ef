/*
 * Picks the setup and the starter car for a level, and sees a race that is already being started
 * through to its outcome. DriveRace steps the simulation through two waits, one for the prepare
 * phase and one for the finish event, and the autopilot drives during the second.
 */
#include "playtest/race_driving.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "playtest/autopilot.h"
#include "playtest/playthrough.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "ui/race/game_canvas.h"
#include "ui/race/race_prepare_screen.h"
#include "world/all_levels.h"

namespace kv {
namespace {

// Holds for each wait of DriveRace on its own, so loading and driving together may take up to 360
// s.
constexpr double kLongestRace = 180.0;  ///< s.

}  // namespace

Enums::Setup SetupFor(const LevelTargetResults& level, GameModes mode) {
    // The mode decides before the ground does: a drift race on a level with offroad still gets
    // Drift, not Rally.
    if (mode == GameModes::Drift) return Enums::Setup::Drift;
    return level.LevelHasOffroad ? Enums::Setup::Rally : Enums::Setup::Race;
}

std::shared_ptr<PlayerVehicle> StarterCar(Enums::Setup setup) {
    const auto& owned = GameManager::Access->playerDataManager->playerVehicleData.data;
    return *FindIf(owned, [setup](const auto& car) { return car->setup == setup; });
}

RaceOutcome DriveRace(Simulation& game, const DrivingStyle& style) {
    const auto await = [&game](std::string_view what, const std::function<bool()>& done) {
        if (game.RunUntil(done, kLongestRace)) return;
        throw PlayError(fmt::format("{} did not {}", GameManager::Access->settings.saveName, what));
    };
    await("load", [] { return CurrentPhase() == Phase::prepare; });

    LevelManager& race = *CurrentRace();
    // The handler keeps its own share of this slot, so an event that comes after DriveRace has
    // returned or thrown still writes to live memory.
    const auto outcome = std::make_shared<std::optional<RaceOutcome>>();
    race.CurrentGameMode->OnRaceFinished.Subscribe(&race, [outcome](const RaceOutcome& end) { *outcome = end; });
    Autopilot::SwitchOn(style);
    race.sceneObjects->gameCanvas->racePrepareScreen->Play();
    await("finish", [&outcome] { return outcome->has_value(); });
    Autopilot::SwitchOff();
    return **outcome;
}

}  // namespace kv
