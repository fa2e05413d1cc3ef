/*
 * Plays the matching levels and prints how often the chase view's near plane cut into a collider
 * or a drawn part of the track. PrintCameraClearance makes two passes through one Playthrough:
 * whole races under the autopilot, then short runs off the sharpest bends. In both, LoadDressed
 * brings up the track, a NearPlaneWatch counts while frames run, and PrintRow prints that watch
 * and adds it to the pass's Tally, from which PrintTotal gives the verdict.
 */
#include <fmt/format.h>

#include <memory>
#include <optional>

#include "core/game_manager.h"
#include "core/game_modes.h"
#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "playtest/autopilot.h"
#include "playtest/near_plane_watch.h"
#include "playtest/playthrough.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "sections.h"
#include "support/temp_folder.h"
#include "ui/race/game_canvas.h"
#include "ui/race/race_prepare_screen.h"
#include "world/all_levels.h"
#include "world/track_course.h"

namespace kv::bench {
namespace {

constexpr int kFps = 60;
constexpr double kLongestRace = 300.0;  ///< Real seconds.
constexpr int kBendsRunWide = 3;
constexpr float kBendsApart = 60.0f;  ///< m.
constexpr double kRunWideSeconds = 2.0;

// Sums over one pass, except leastRoom, which is a minimum. It starts at 1 because the room is
// measured only up to 1 m, so a pass that never came closer still shows 1.00.
struct Tally {
    int races = 0;
    int chaseFrames = 0;
    int colliderFrames = 0;
    int propFrames = 0;
    float leastRoom = 1.0f;
};

/// Loads the race as far as its prepare screen, and dresses the track for its first drawn frame.
void LoadDressed(Playthrough& game, const LevelTargetResults& level, GameModes mode) {
    StartSandboxRace(level.levelID, mode, StarterCar(SetupFor(level, mode)));
    game.Until(Phase::prepare);
    game.App().SetDrawing(true);
    game.Frames(1);
    game.App().SetDrawing(false);
}

/// A player who runs wide at the sharpest bends of the track, and turns back in at the barrier.
NearPlaneWatch& WatchRunningWide(Playthrough& game, const LevelTargetResults& level) {
    LoadDressed(game, level, GameModes::Time);
    CurrentRace()->sceneObjects->gameCanvas->racePrepareScreen->Play();
    game.Until(Phase::racing);
    // Started only once racing, so the frames before that are not counted here; WatchRace does
    // count them.
    NearPlaneWatch& watch = NearPlaneWatch::Start();
    const Route& route = Scenes::Find<TrackCourse>()->route;
    for (const RoutePoint& bend : SharpestBends(route, kBendsRunWide, kBendsApart)) {
        const std::string_view inwards = RunWideBefore(route, bend);
        game.Run(kRunWideSeconds);
        // Run gives the car 120 frames at 60 a second to run wide and turn in. Then both keys go
        // up, and one frame passes without them before the next bend is set up.
        Input::FeedKey(Keys::kUp, false);
        Input::FeedKey(inwards, false);
        game.Frames(1);
    }
    return watch;
}

void PrintRow(std::string_view track, std::string_view how, const NearPlaneWatch& watch, Tally& total) {
    std::string first;
    if (!watch.sightings.empty()) {
        const NearPlaneWatch::Sighting& sighting = watch.sightings.front();
        first = fmt::format("{} at ({:.0f}, {:.0f}, {:.0f})", sighting.what, sighting.camera.x, sighting.camera.y,
                            sighting.camera.z);
    }
    fmt::print("{:<28} {:<9} {:>8} {:>9} {:>6} {:>6.2f}  {}\n", track, how, watch.chaseFrames, watch.colliderFrames,
               watch.propFrames, watch.leastRoom, first);
    ++total.races;
    total.chaseFrames += watch.chaseFrames;
    total.colliderFrames += watch.colliderFrames;
    total.propFrames += watch.propFrames;
    total.leastRoom = std::min(total.leastRoom, watch.leastRoom);
}

void PrintTotal(const Tally& total, std::string_view what) {
    // Only the two hit counts decide. The least room is printed for information, so 0.02 m with no
    // hits still meets the goal, as does a pass in which no level matched.
    const bool met = total.colliderFrames == 0 && total.propFrames == 0;
    // The 38 columns span the track and mode of PrintRow, 28 + 1 + 9, so that the totals stand
    // under their counts.
    fmt::print("{:<38} {:>8} {:>9} {:>6} {:>6.2f}  {}\n\n", fmt::format("{} {}", total.races, what), total.chaseFrames,
               total.colliderFrames, total.propFrames, total.leastRoom, met ? "goal met" : "MISSED: goal 0");
}

/// Drives the race to its end under the autopilot, with a watch on the chase view from the prepare screen on.
NearPlaneWatch& WatchRace(Playthrough& game, const LevelTargetResults& level, GameModes mode) {
    LoadDressed(game, level, mode);
    NearPlaneWatch& watch = NearPlaneWatch::Start();
    LevelManager& race = *CurrentRace();
    // The handler holds its own share of the flag, so the flag stays valid even if the event fires
    // after this function has returned.
    const auto finished = std::make_shared<bool>(false);
    race.CurrentGameMode->OnRaceFinished.Subscribe(&race, [finished](const RaceOutcome&) { *finished = true; });
    Autopilot::SwitchOn();
    race.sceneObjects->gameCanvas->racePrepareScreen->Play();
    // RunUntil gives false when 300 seconds pass first. The throw leaves the whole section, since
    // nothing here catches it.
    if (!game.RunUntil([&finished] { return *finished; }, kLongestRace))
        throw PlayError(fmt::format("{} {} did not finish", level.levelID, EnumName(mode)));
    Autopilot::SwitchOff();
    // Without triangles the drawn count would be 0 for lack of anything to test, and would pass as
    // a met goal.
    if (watch.trianglesWatched == 0) throw PlayError(fmt::format("{} showed nothing to watch", level.levelID));
    return watch;
}

}  // namespace

void PrintCameraClearance(const Options& options) {
    const TempFolder data;
    Playthrough game({.dataFolder = data.Path(), .fps = kFps});
    KeepDrawOnlyVertices(true);  // The watch reads the track's drawn triangles.
    game.Until(Phase::garage);
    fmt::print(
        "Frames of the chase view whose near plane cuts into a collider or a drawn part of the track,\n"
        "over whole races under the autopilot at {} frames a second (goal: 0 of each)\n\n",
        kFps);
    fmt::print("{:<28} {:<9} {:>8} {:>9} {:>6} {:>6}  first seen\n", "track", "mode", "frames", "collider", "drawn",
               "room");
    Tally races;
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        if (!level.levelID.starts_with(options.only)) continue;
        for (const auto& target : level.Targets) {
            // A drag race is watched from the side, by another camera.
            if (target.Mode != GameModes::Drag)
                PrintRow(level.levelID, EnumName(target.Mode), WatchRace(game, level, target.Mode), races);
        }
    }
    PrintTotal(races, "whole races");

    fmt::print("Running wide at the {} sharpest bends of each road, {} s each, and turning in at the barrier\n\n",
               kBendsRunWide, kRunWideSeconds);
    Tally wide;
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        // WatchRunningWide starts the level in Time mode, so a level without that mode is passed
        // over.
        if (level.levelID.starts_with(options.only) && level.ContainGameMode(GameModes::Time))
            PrintRow(level.levelID, "wide", WatchRunningWide(game, level), wide);
    }
    PrintTotal(wide, "tracks run wide");
    fmt::print(
        "room: the least gap in metres, up to 1, between the smallest ball around the near plane and anything\n");
}

}  // namespace kv::bench
