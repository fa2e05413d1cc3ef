#include "drawn_races.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/base/enum_names.h"
#include "engine/platform/screen.h"
#include "engine/render/gpu.h"
#include "engine/render/passes/renderer.h"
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

constexpr int kDrawnFrames = 360;  ///< Six seconds of racing, each frame drawn.
constexpr double kLeastFps = 40.0;
constexpr double kLongestFrameMs = 33.0;
/// The open sea and the sky over it are the least to draw, so the coast must run as smoothly as a screen shows.
constexpr double kCoastFps = 60.0;
constexpr std::string_view kCoast = "Coast.";

double LeastFps(const LevelTargetResults& level) {
    return level.levelID.starts_with(kCoast) ? kCoastFps : kLeastFps;
}

struct Frames {
    std::vector<double> wallMs;
    std::vector<double> processorMs;  ///< Of the whole process, the rasteriser's threads among it.
    std::vector<double> mainMs;       ///< Processor time of the main thread alone.
};

Frames Race(Playthrough& game, const LevelTargetResults& level, GameModes mode) {
    StartSandboxRace(level.levelID, mode, StarterCar(SetupFor(level, mode)));
    game.Until(Phase::loading);
    game.Until(Phase::prepare);
    game.Run(1.0);
    // As a player sees it, the start is drawn too: what is first drawn then is not a racing frame's work.
    game.App().SetDrawing(true);
    game.Tap("RacePrepareScreen.Play");
    Autopilot::SwitchOn();
    game.Until(Phase::racing);

    Frames race;
    for (int frame = 0; frame < kDrawnFrames && CurrentPhase() == Phase::racing; ++frame) {
        const double processorBefore = ProcessMilliseconds();
        const Cost cost = CostOf([&game] { game.Frames(1); });
        race.wallMs.push_back(cost.wallMs);
        race.processorMs.push_back(ProcessMilliseconds() - processorBefore);
        race.mainMs.push_back(cost.processorMs);
    }
    game.App().SetDrawing(false);
    Autopilot::SwitchOff();
    return race;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::string Mark(bool met) {
    return met ? "met" : "MISSED";
}

}  // namespace

std::vector<DrawnRace> PrintDrawnRaces(Playthrough& game, const std::vector<const LevelTargetResults*>& levels) {
    Screen::SetSize({1280, 720});
    constexpr std::string_view kRow = "{:<26} {:>6} {:>6} {:<7} {:>9} {:>6} {:<7} {:>8} {:>8}\n";
    fmt::print(
        "Racing with every frame drawn at 1280x720 (wall; medians of processor time: all threads, main thread)\n");
    fmt::print(kRow, "track and mode", "fps", "goal", "", "worst ms", "goal", "", "cpu ms", "main ms");
    std::vector<DrawnRace> races;
    for (const LevelTargetResults* level : levels) {
        for (const auto& target : level->Targets) {
            const Frames frames = Race(game, *level, target.Mode);
            if (frames.wallMs.empty()) continue;
            DrawnRace& race = races.emplace_back();
            race.where = fmt::format("{} {}", level->levelID, EnumName(target.Mode));
            race.fps = 1000.0 / Median(frames.wallMs);
            race.leastFps = LeastFps(*level);
            race.longestMs = *std::max_element(frames.wallMs.begin(), frames.wallMs.end());
            race.mostMs = kLongestFrameMs;
            fmt::print(kRow, race.where, fmt::format("{:.1f}", race.fps), fmt::format(">={:.0f}", race.leastFps),
                       Mark(race.fps >= race.leastFps), fmt::format("{:.1f}", race.longestMs),
                       fmt::format("<={:.0f}", race.mostMs), Mark(race.longestMs <= race.mostMs),
                       fmt::format("{:.1f}", Median(frames.processorMs)), fmt::format("{:.1f}", Median(frames.mainMs)));
        }
    }
    fmt::print("\n");
    return races;
}

void PrintDrawnOnly(const Options& options) {
    const TempFolder data;
    Playthrough game({.dataFolder = data.Path()});
    game.Until(Phase::garage);
    std::vector<const LevelTargetResults*> levels;
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        if (level.levelID.starts_with(options.only)) levels.push_back(&level);
    }
    PrintMachine();
    const std::vector<DrawnRace> races = PrintDrawnRaces(game, levels);
    const auto missed =
        std::count_if(races.begin(), races.end(), [](const DrawnRace& race) { return !race.MetGoals(); });
    fmt::print("{} of {} missed a goal. Resident memory peaked at {:.0f} MB.\n", missed, races.size(), PeakMegabytes());
    PrintMachine();
}

void PrintMachine() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    const std::string_view renderer = Renderer::Get().IsSoftware() ? Gpu::RendererName() : "a graphics card";
    fmt::print(
        "Drawn by {}, {}; {} cores. A fixed loop of arithmetic took {:.0f} ms (best of three).\n", renderer,
        threads ? fmt::format("LP_NUM_THREADS={}", threads) : std::string("LP_NUM_THREADS unset (a thread a core)"),
        std::thread::hardware_concurrency(), FixedLoopMilliseconds());
}

}  // namespace kv::bench
