#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <sstream>
#include <thread>

#include "app/scene_list.h"
#include "content/scenes/boot_scene.h"
#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "data/inventory/player_data_manager.h"
#include "engine/application.h"
#include "engine/base/containers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/inspection.h"
#include "figure.h"
#include "meters.h"
#include "playtest/playthrough.h"
#include "sections.h"
#include "support/temp_folder.h"

namespace kv::bench {
namespace {

using enum Figure::Bound;
using Clock = std::chrono::steady_clock;

constexpr int kFps = 60;
constexpr std::chrono::duration<double> kFrame(1.0 / kFps);
constexpr int kLaunchRounds = 2;
constexpr int kSaveRounds = 20;
constexpr double kLaunchLimitSeconds = 60.0;
constexpr std::array kSavedCounts{18, 1'000, 10'000, 30'000};

}  // namespace

struct LaunchAndSaveFigures::Figures {
    Figure firstLaunch{"Launch to a garage that takes taps, first launch (s)", AtMost, 5.0};
    Figure laterLaunch{"Launch to a garage that takes taps, later launch (s)", AtMost, 4.5};
    Figure afterWaits{"From the end of the boot's waits to that (s)", AtMost, 0.5};
    Figure firstStall{"Longest frame under the logo, first launch (ms, wall)", AtMost, 50};
    Figure laterStall{"Longest frame under the logo, later launch (ms, wall)", AtMost, 50};
    /// About one core while the logo shows, rather than the rasteriser's threads drawing it again and again.
    Figure logoProcessor{"Processor time under the logo (s, every thread)", AtMost, 4.0};
    std::vector<Figure> saves;

    void Print() const {
        for (const Figure* figure :
             {&firstLaunch, &laterLaunch, &afterWaits, &firstStall, &laterStall, &logoProcessor}) {
            figure->Print();
        }
        for (const Figure& figure : saves) figure.Print();
    }
};

namespace {

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The player can tap the first screen of the garage, and not only its top bar.
bool GarageTakesTaps() {
    if (CurrentPhase() != Phase::garage) return false;
    const std::optional<UiInspection::ControlInfo> found = Playthrough::FindControl("HomeNew.OpenMyVehicles");
    return found && found->enabled && UiInspection::Reaches(found->pixels.Center(), *found->control);
}

struct Launch {
    double toGarage = 0.0;        ///< Seconds.
    double afterWaits = 0.0;      ///< Seconds from the start of the frame that builds the garage, when they end.
    double longestLogoFrame = 0;  ///< Milliseconds, after the first, which builds the logo.
    double logoProcessor = 0.0;   ///< Seconds of every thread of the process.
};

/// As a player's launch runs: in real time, drawn, and paced as the main loop paces it.
Launch LaunchIn(const std::filesystem::path& folder) {
    Launch launch;
    const Clock::time_point start = Clock::now();
    const double processorAtStart = ProcessorSeconds();
    Application application({.dataFolder = folder, .seed = 1});
    application.SetDrawing(true);
    StartGame();
    std::optional<Clock::time_point> garageBuilt;
    bool launched = false;
    for (Clock::time_point last = start; !launched;) {
        const Clock::time_point frameStart = Clock::now();
        const bool firstFrame = Scenes::Current().empty();
        application.Frame(std::chrono::duration<double>(frameStart - std::exchange(last, frameStart)).count());
        const Clock::time_point wake = frameStart + std::chrono::duration_cast<Clock::duration>(kFrame);
        // Shown before the sleep when it is drawn in time, as in the main loop.
        const bool shown = application.ShowLastFrame(std::chrono::duration<double>(wake - Clock::now()).count());
        Clock::time_point frameEnd = Clock::now();
        // The garage, once it takes taps, counts until it is on screen, but not the looking for that.
        launched = GarageTakesTaps();
        if (launched && !shown) {
            const Clock::time_point looked = Clock::now();
            application.ShowLastFrame();
            frameEnd += Clock::now() - looked;
        }
        launch.toGarage = std::chrono::duration<double>(frameEnd - start).count();
        if (launch.toGarage > kLaunchLimitSeconds) throw PlayError("the garage did not open");
        if (!garageBuilt && Scenes::Current() == kGarageScene) garageBuilt = frameStart;
        if (garageBuilt) launch.afterWaits = std::chrono::duration<double>(frameEnd - *garageBuilt).count();
        if (Scenes::Current() == kBootScene) {
            launch.logoProcessor = ProcessorSeconds() - processorAtStart;
            const double frameMs = std::chrono::duration<double, std::milli>(frameEnd - frameStart).count();
            if (!firstFrame) launch.longestLogoFrame = std::max(launch.longestLogoFrame, frameMs);
        }
        std::this_thread::sleep_until(wake);
    }
    application.SetPaused(true);
    return launch;
}

using Figures = LaunchAndSaveFigures::Figures;

/// What one process measured, as lines of text for the process that waits for it.
std::string MeasureAll() {
    std::string lines;
    for (int round = 0; round < kLaunchRounds; ++round) {
        const TempFolder data;
        for (const bool first : {true, false}) {
            const Launch launch = LaunchIn(data.Path());
            lines += fmt::format("launch {:d} {} {} {} {}\n", first, launch.toGarage, launch.afterWaits,
                                 launch.longestLogoFrame, launch.logoProcessor);
        }
    }

    // A purchase, an opened box or a finished race: one detail changes, and both stores are saved.
    const TempFolder data;
    Playthrough game({.dataFolder = data.Path(), .fps = kFps});
    game.Until(Phase::garage);
    PlayerDataManager& owned = *GameManager::Access->playerDataManager;
    const std::vector<Detail> kinds = BalanceManager::Details().GetDetails({});
    for (const int count : kSavedCounts) {
        for (int i = Count(owned.playerDetailData.data); i < count; ++i) {
            owned.playerDetailData.AddDetail("", {kinds[i % Count(kinds)]});
        }
        owned.Save();
        Prefs::Commit(/*urgent=*/true);

        // What the frame that saves spends on it, without the writing of the file, which has a thread of its own; and
        // the least and the most fresh memory, in pages, that one such save took from the system.
        Cost best{.wallMs = 1e9, .processorMs = 1e9};
        std::int64_t mostFaults = 0;
        for (int round = 0; round < kSaveRounds; ++round) {
            PlayerDetail& detail = *owned.playerDetailData.data[static_cast<std::size_t>(round * 7 % count)];
            detail.installedTuningSteps = detail.installedTuningSteps > 0 ? 0 : 1;
            detail.MarkChanged();
            const Cost cost = CostOf([&owned] {
                owned.Save();
                Prefs::Commit();
            });
            best = {std::min(best.wallMs, cost.wallMs), std::min(best.processorMs, cost.processorMs), 0,
                    round == 0 ? cost.pageFaults : std::min(best.pageFaults, cost.pageFaults)};
            mostFaults = std::max(mostFaults, cost.pageFaults);
            Prefs::Commit(/*urgent=*/true);
        }
        lines +=
            fmt::format("save {} {} {} {} {}\n", count, best.processorMs, best.wallMs, best.pageFaults, mostFaults);
    }
    return lines;
}

void Note(Figures& figures, std::string_view lines) {
    std::istringstream read{std::string(lines)};
    for (std::string kind; read >> kind;) {
        if (kind == "launch") {
            bool first = false;
            Launch launch;
            read >> first >> launch.toGarage >> launch.afterWaits >> launch.longestLogoFrame >> launch.logoProcessor;
            const std::string_view where = first ? "first launch" : "later launch";
            (first ? figures.firstLaunch : figures.laterLaunch).Note(launch.toGarage);
            figures.afterWaits.Note(launch.afterWaits, where);
            (first ? figures.firstStall : figures.laterStall).Note(launch.longestLogoFrame);
            figures.logoProcessor.Note(launch.logoProcessor, where);
        } else if (kind == "save") {
            int count = 0;
            Cost best;
            read >> count >> best.processorMs >> best.wallMs >> best.pageFaults;
            const std::size_t row =
                static_cast<std::size_t>(IndexIf(kSavedCounts, [count](int n) { return n == count; }));
            std::int64_t mostFaults = 0;
            read >> mostFaults;
            figures.saves.at(row).Note(
                best.processorMs, fmt::format("wall {:.1f}, best of {}; {}-{} page faults", best.wallMs, kSaveRounds,
                                              best.pageFaults, mostFaults));
        } else {
            throw std::runtime_error(fmt::format("the measuring process said: {}{}", kind,
                                                 std::string(std::istreambuf_iterator<char>(read), {})));
        }
    }
}

}  // namespace

LaunchAndSaveFigures::LaunchAndSaveFigures() : figures(std::make_unique<Figures>()) {
    for (const int count : kSavedCounts) {
        const std::string counted =
            count < 1'000 ? std::to_string(count) : fmt::format("{},{:03}", count / 1'000, count % 1'000);
        // Ten milliseconds at ten thousand, and no worse than in proportion beyond.
        figures->saves.emplace_back(fmt::format("Save with {} details owned, main thread (ms, cpu)", counted), AtMost,
                                    10.0 * std::max(1.0, count / 10'000.0));
    }
}

LaunchAndSaveFigures::~LaunchAndSaveFigures() = default;

void LaunchAndSaveFigures::Measure() {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("no pipe for the measuring process");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string lines;
        try {
            lines = MeasureAll();
        } catch (const std::exception& error) {
            lines = fmt::format("fault {}\n", error.what());
        }
        for (std::string_view left = lines; !left.empty();) {
            const ssize_t written = write(channel[1], left.data(), left.size());
            if (written <= 0) break;
            left.remove_prefix(static_cast<std::size_t>(written));
        }
        _exit(EXIT_SUCCESS);
    }
    close(channel[1]);
    std::string lines;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        lines.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    waitpid(child, nullptr, 0);
    Note(*figures, lines);
}

void LaunchAndSaveFigures::Print() const {
    figures->Print();
}

}  // namespace kv::bench
