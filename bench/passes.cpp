/*
 * Prints how long each render pass takes and how many triangles it draws, averaged over a stretch
 * of drawn frames. `PrintPasses` brings the game to the garage, then to each chosen track and
 * mode, and draws some frames untimed where a warm-up is wanted. It then hands `PassClock` a
 * `PassTimes` to fill, and `PrintRow` turns those totals into one row under the heading.
 */
#include <fmt/format.h>

#include "drawn_races.h"
#include "engine/base/enum_names.h"
#include "engine/render/graphics.h"
#include "engine/render/passes/pass_clock.h"
#include "meters.h"
#include "playtest/autopilot.h"
#include "playtest/playthrough.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"
#include "sections.h"
#include "support/temp_folder.h"
#include "world/all_levels.h"

namespace kv::bench {
namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 90;
constexpr int kFadeFrames = 20;  ///< Of a closing screen fading out over the backdrop, which takes about 0.4 s.

void PrintRow(std::string_view where, const PassTimes& times) {
    // At least 1, so that a race which ended during the warm-up, with no frame timed, does not
    // divide by zero. Totals become averages: 180 ms over 90 frames prints as 2.0.
    const double frames = std::max(times.frames, 1);
    std::string row = fmt::format("{:<26}", where);
    double wall = 0.0;
    double processor = 0.0;
    for (std::size_t pass = 0; pass < kPassCount; ++pass) {
        row += fmt::format(" {:>5.1f}/{:<5.1f}", times.wallMs[pass] / frames, times.processorMs[pass] / frames);
        wall += times.wallMs[pass];
        processor += times.processorMs[pass];
    }
    // The frame's column is the sum of its passes, not a separate measurement.
    row += fmt::format(" {:>5.1f}/{:<5.1f} |", wall / frames, processor / frames);
    for (std::size_t pass = 0; pass < kPassCount; ++pass)
        row += fmt::format(" {:>6.0f}", times.triangles[pass] / frames);
    fmt::print("{}\n", row);
}

}  // namespace

void PrintPasses(const Options& options) {
    const TempFolder data;
    Playthrough game({.dataFolder = data.Path()});
    game.Until(Phase::garage);
    PrintMachine();
    fmt::print("Each pass is waited for before the next begins, so the frames are longer than when raced.\n");
    // The widths follow `PrintRow`: five figures, a slash and five more fill the 11 characters of
    // a pass's name, and the triangle columns cut the names to six.
    std::string heading = fmt::format("{:<26}", "ms a frame, wall/cpu");
    for (std::string_view name : kPassNames) heading += fmt::format(" {:^11}", name);
    heading += fmt::format(" {:^11} |", "frame");
    for (std::string_view name : kPassNames) heading += fmt::format(" {:>6.6}", name);
    fmt::print("{} (triangles)\n", heading);

    if (options.only.empty() || options.only == "menus") {
        // Drawn frames, each pass timed, after as many drawn and not timed.
        const auto timed = [&game](int warmUp, int frames) {
            game.App().SetDrawing(true);
            game.Frames(warmUp);
            PassTimes times;
            PassClock::Keep(&times);
            game.Frames(frames);
            // `times` is a local, so the clock is given nullptr before it goes out of scope.
            PassClock::Keep(nullptr);
            game.App().SetDrawing(false);
            return times;
        };
        PrintRow("the garage's first screen", timed(kWarmUpFrames, kTimedFrames));

        // A screen over a frosted backdrop, closed: both fade out over the turning car.
        game.Tap("Header.OpenTasks");
        // Undrawn, as `timed` left drawing off: a second for the screen to open before it is
        // closed.
        game.Run(1.0);
        game.Tap("Header.SettingsBackAction");
        // No warm-up here: the fade starts with the tap, and untimed frames would use it up.
        PrintRow("a screen fading to Home", timed(0, kFadeFrames));
    }
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        // An empty `only` is the start of every id, so all tracks run; it is taken whole here, not
        // split at commas.
        if (!level.levelID.starts_with(options.only)) continue;
        for (const auto& target : level.Targets) {
            StartSandboxRace(level.levelID, target.Mode, StarterCar(SetupFor(level, target.Mode)));
            game.Until(Phase::loading);
            game.Until(Phase::prepare);
            game.Run(1.0);
            game.Tap("RacePrepareScreen.Play");
            // On before the racing phase begins, so that the car is driven from its first frame,
            // and off again once the timing is done.
            Autopilot::SwitchOn();
            game.Until(Phase::racing);
            game.App().SetDrawing(true);
            game.Frames(kWarmUpFrames);
            PassTimes times;
            PassClock::Keep(&times);
            // One frame at a time, so that timing stops when the race ends; `PrintRow` then
            // divides by the frames counted, not by kTimedFrames.
            for (int frame = 0; frame < kTimedFrames && CurrentPhase() == Phase::racing; ++frame) game.Frames(1);
            PassClock::Keep(nullptr);
            game.App().SetDrawing(false);
            Autopilot::SwitchOff();
            PrintRow(fmt::format("{} {}", level.levelID, EnumName(target.Mode)), times);
        }
    }
}

}  // namespace kv::bench
