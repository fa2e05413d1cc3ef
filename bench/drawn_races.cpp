#include "drawn_races.h"

#include <fmt/format.h>

#include <sys/resource.h>

#include <ctime>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <thread>

#include "engine/base/enum_names.h"
#include "engine/platform/screen.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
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

/// What one frame did besides its times, for telling a long frame from its neighbours.
struct FrameDetail {
    /// Wall, from the start of the frame until it began to draw, while the rasteriser draws what is left of the last.
    double untilDrawnMs = 0.0;
    Gpu::Stats drawn;
    Gpu::Totals driver;            ///< What changed in the frame.
    std::int64_t allocations = 0;  ///< Of the main thread.
    std::int64_t pageFaults = 0;   ///< Of every thread.
};

struct Frames {
    std::vector<double> wallMs;
    std::vector<double> processorMs;  ///< Of the whole process, the rasteriser's threads among it.
    std::vector<double> mainMs;       ///< Processor time of the main thread alone.
    std::vector<FrameDetail> details;
    double heapMegabytes = 0.0;  ///< In use at the end of the race.
};

std::int64_t ProcessPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

Gpu::Totals Change(const Gpu::Totals& before, const Gpu::Totals& after) {
    return {.uploadedBytes = after.uploadedBytes - before.uploadedBytes,
            .programsLinked = after.programsLinked - before.programsLinked,
            .waitedMs = after.waitedMs - before.waitedMs,
            .drawMs = after.drawMs - before.drawMs,
            .slowestDrawMs = after.slowestDrawMs,
            .slowestDraw = after.slowestDraw};
}

double HeapMegabytes() {
#ifdef __GLIBC__
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
#else
    return 0.0;
#endif
}

Frames Race(Playthrough& game, const LevelTargetResults& level, GameModes mode, bool details) {
    StartSandboxRace(level.levelID, mode, StarterCar(SetupFor(level, mode)));
    game.Until(Phase::loading);
    game.Until(Phase::prepare);
    game.Run(1.0);
    // As a player sees it, the start is drawn too: what is first drawn then is not a racing frame's work.
    game.App().SetDrawing(true);
    game.Tap("RacePrepareScreen.Play");
    Autopilot::SwitchOn();
    game.Until(Phase::racing);

    // When each frame begins to draw.
    struct Watcher : Tracked {
        double drawingFrom = 0.0;
    } watcher;
    if (details) {
        Graphics::BeforeDraw.Subscribe(&watcher, [&watcher] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            watcher.drawingFrom = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
        });
    }
    Frames race;
    for (int frame = 0; frame < kDrawnFrames && CurrentPhase() == Phase::racing; ++frame) {
        const double processorBefore = ProcessMilliseconds();
        const Gpu::Totals driverBefore = Gpu::RunningTotals();
        const std::int64_t faultsBefore = details ? ProcessPageFaults() : 0;
        timespec start{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        if (details) Gpu::TimeDraws(true);
        const Cost cost = CostOf([&game] { game.Frames(1); });
        race.wallMs.push_back(cost.wallMs);
        race.processorMs.push_back(ProcessMilliseconds() - processorBefore);
        race.mainMs.push_back(cost.processorMs);
        if (details) {
            const double startMs = static_cast<double>(start.tv_sec) * 1e3 + static_cast<double>(start.tv_nsec) * 1e-6;
            race.details.push_back({watcher.drawingFrom - startMs, Graphics::LastFrameStats(),
                                    Change(driverBefore, Gpu::RunningTotals()), cost.allocations,
                                    ProcessPageFaults() - faultsBefore});
        }
    }
    Gpu::TimeDraws(false);
    game.App().SetDrawing(false);
    Autopilot::SwitchOff();
    race.heapMegabytes = HeapMegabytes();
    return race;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

/// The software rasteriser's threads: as many as it was told to start, or one a core.
int RasteriserThreads() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    const int told = threads ? std::atoi(threads) : 0;
    return told > 0 ? told : static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

/// How much of each frame the rasteriser's threads were at work, as a share of all they could have done in it: the
/// processor time of every thread but the main one (a little of it the sound's and the saves'), over the threads'
/// wall time. What is left they spent waiting, for a part to draw or for each other.
double MedianBusyShare(const Frames& frames) {
    std::vector<double> shares;
    const double threads = RasteriserThreads();
    for (std::size_t i = 0; i < frames.wallMs.size(); ++i) {
        shares.push_back((frames.processorMs[i] - frames.mainMs[i]) / (threads * frames.wallMs[i]));
    }
    return Median(shares);
}

std::string Mark(bool met) {
    return met ? "met" : "MISSED";
}

/// A line for each frame over `overMs`, and one for the median frame to set them against.
void PrintLongFrames(const Frames& frames, double overMs) {
    constexpr std::string_view kRow =
        "    {:>7} {:>6} {:>6} {:>6} {:>7} {:>7} {:>7} {:>8} {:>6} {:>6} {:>6} {:>7} {:>6} {:>7}  {}\n";
    fmt::print(kRow, "frame", "wall", "cpu", "main", "undrawn", "waited", "in draw", "slowest", "draws", "tris",
               "KB up", "linked", "allocs", "faults", "slowest draw");
    const auto row = [&](const std::string& label, std::size_t i) {
        const FrameDetail& detail = frames.details[i];
        fmt::print(kRow, label, fmt::format("{:.1f}", frames.wallMs[i]), fmt::format("{:.1f}", frames.processorMs[i]),
                   fmt::format("{:.1f}", frames.mainMs[i]), fmt::format("{:.1f}", detail.untilDrawnMs),
                   fmt::format("{:.1f}", detail.driver.waitedMs), fmt::format("{:.1f}", detail.driver.drawMs),
                   fmt::format("{:.1f}", detail.driver.slowestDrawMs), detail.drawn.drawCalls, detail.drawn.triangles,
                   detail.driver.uploadedBytes / 1024, detail.driver.programsLinked, detail.allocations,
                   detail.pageFaults, detail.driver.slowestDraw);
    };
    std::vector<std::size_t> order(frames.wallMs.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return frames.wallMs[a] < frames.wallMs[b]; });
    row("median", order[order.size() / 2]);
    // The longest few over it, in the order they came.
    constexpr std::size_t kLongest = 8;
    std::vector<std::size_t> longest;
    for (auto i = order.rbegin(); i != order.rend() && longest.size() < kLongest; ++i) {
        if (frames.wallMs[*i] > overMs) longest.push_back(*i);
    }
    std::sort(longest.begin(), longest.end());
    for (const std::size_t i : longest) row(fmt::format("#{}", i), i);
    fmt::print("    heap in use at the end: {:.1f} MB\n", frames.heapMegabytes);
}

}  // namespace

std::vector<DrawnRace> PrintDrawnRaces(Playthrough& game, const std::vector<const LevelTargetResults*>& levels,
                                       int repeat, bool details, double framesOverMs) {
    Screen::SetSize({1280, 720});
    constexpr std::string_view kRow = "{:<26} {:>6} {:>6} {:<7} {:>9} {:>6} {:<7} {:>8} {:>8} {:>6}\n";
    fmt::print(
        "Racing with every frame drawn at 1280x720 (wall; medians of processor time: all threads, main thread; and of "
        "the share of each frame that the other threads were busy)\n");
    fmt::print(kRow, "track and mode", "fps", "goal", "", "worst ms", "goal", "", "cpu ms", "main ms", "busy");
    std::vector<DrawnRace> races;
    for (const LevelTargetResults* level : levels) {
        for (const auto& target : level->Targets) {
            for (int time = 0; time < repeat; ++time) {
                const Frames frames = Race(game, *level, target.Mode, details);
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
                           fmt::format("{:.1f}", Median(frames.processorMs)),
                           fmt::format("{:.1f}", Median(frames.mainMs)),
                           fmt::format("{:.0f}%", 100.0 * MedianBusyShare(frames)));
                if (details) PrintLongFrames(frames, framesOverMs > 0.0 ? framesOverMs : kLongestFrameMs);
            }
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
    // Each start in the order given, so that a race can be measured after others in the same process.
    std::string_view starts = options.only;
    do {
        const std::string_view start = starts.substr(0, starts.find(','));
        starts.remove_prefix(std::min(starts.size(), start.size() + 1));
        for (const LevelTargetResults& level : AllLevels::Shared().levels) {
            if (level.levelID.starts_with(start)) levels.push_back(&level);
        }
    } while (!starts.empty());
    PrintMachine();
    const std::vector<DrawnRace> races =
        PrintDrawnRaces(game, levels, options.repeat, options.frames, options.framesOverMs);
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
