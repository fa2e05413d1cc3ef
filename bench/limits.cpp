#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "data/car_catalogue.h"
#include "data/inventory/player_data_manager.h"
#include "drawn_races.h"
#include "engine/base/containers.h"
#include "engine/render/graphics.h"
#include "figure.h"
#include "meters.h"
#include "playtest/autopilot.h"
#include "playtest/playthrough.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"
#include "sections.h"
#include "support/temp_folder.h"
#include "world/all_levels.h"
#include "yardstick.h"

namespace kv::bench {
namespace {

using enum Figure::Bound;

constexpr int kFps = 60;
constexpr int kOwnedDetails = 1000;
constexpr int kFramesAfterTap = 30;
constexpr int kRaceSeconds = 40;
constexpr std::string_view kBack = "Header.SettingsBackAction";

/// From Home, through every big screen, and back. A number picks among controls with one action.
const std::pair<std::string_view, int> kMenuTour[] = {
    {"HomeNew.TabGameModes", 0},
    {"GameModes.SelectGameMode(Time)", 0},
    {kBack, 0},

    {"HomeNew.TabDailyEvent", 0},
    {"HomeNew.TabHome", 0},
    {"HomeNew.OpenMyVehicles", 0},
    {"GarageVehicle.Select", 20},
    {"GarageVehicle.Select", 35},
    {"MyVehicles.OpenEngineDetails", 0},
    {"MyVehicles.CloseInventory", 0},
    {"MyVehicles.OpenStyling", 0},
    {"VehicleStyling.ChooseSpoiler", 0},
    {kBack, 0},
    {kBack, 0},
    {"HomeNew.OpenNewVehicleStore", 0},
    {kBack, 0},
    {"Header.OpenInventory", 0},
    {"Inventory.OpenScreen(2)", 0},
    {kBack, 0},
    {"Header.OpenStore", 0},
    {kBack, 0},
    {"Header.OpenTasks", 0},
    {kBack, 0},
    {"Home.OpenTrials", 0},
    {kBack, 0},
    {"Home.OpenCareer", 0},
    {kBack, 0},
    {kBack, 0},
    {kBack, 0},
    {"HomeNew.TabCareer", 0},
    {"CareerChapterSeason.Select", 0},
};

struct Figures {
    Figure duelSpeed{"Duel without drawing (times real time, cpu)", AtLeast, 550};
    Figure duelShare{"Duel as a share of the bare physics yardstick's speed", AtLeast, 0.7};
    Figure drawCalls{"Draw calls in a racing frame", AtMost, 150};
    Figure triangles{"Triangles in a racing frame", AtMost, 150'000};
    Figure raceRate{"Racing at 1280x720, every frame drawn (frames a second, wall, median)", AtLeast, 40};
    Figure longestFrame{"Longest racing frame, drawn at 1280x720 (ms, wall)", AtMost, 33};
    Figure drawnMisses{"Drawn tracks and modes that miss a goal of their own", AtMost, 0};
    Figure showroomRate{"Showroom at 1280x720 (frames a second, wall, median)", AtLeast, 30};
    Figure load{"Loading a track, with its first drawn frame (ms, cpu)", AtMost, 1000};
    Figure allocations{"Allocations by new per simulated racing frame (median)", AtMost, 0};
    Figure drawAllocations{"Allocations by new to draw it, HUD unchanged (median)", AtMost, 0};
    Figure memory{"Resident memory at the peak of the whole run (MB)", AtMost, 200};
    Figure boot{"Work at start-up, within the boot's waits (ms, cpu)", AtMost, 4000};
    Figure menu{"Menu frame, 42 cars and 1,000 details owned (ms, cpu)", AtMost, 50};
    Figure rebuild{"Rebuild after a one-file change (s)", AtMost, 15};

    void Print() const {
        Figure::PrintHeading();
        for (const Figure* figure :
             {&duelSpeed, &duelShare, &drawCalls, &triangles, &raceRate, &longestFrame, &drawnMisses, &showroomRate,
              &load, &allocations, &drawAllocations, &memory, &boot, &menu, &rebuild}) {
            figure->Print();
        }
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

/// Other programs slow the rasteriser's threads down, so the best frame is given beside the median.
void NoteRate(Figure& figure, const std::vector<double>& frameMs, std::string_view where) {
    const double best = *std::min_element(frameMs.begin(), frameMs.end());
    figure.Note(1000.0 / Median(frameMs), fmt::format("{} (best frame: {:.0f})", where, 1000.0 / best));
}

Cost DrawnFrameCost(Playthrough& game) {
    game.App().SetDrawing(true);
    // It is shown within its cost, as the frame after it, which would show it, is most often not drawn here.
    const Cost cost = CostOf([&game] {
        game.Frames(1);
        game.App().ShowLastFrame();
    });
    game.App().SetDrawing(false);
    return cost;
}

/// Draws as the game does: every frame while the work behind the logo goes on, which it does a step a drawn frame,
/// and then only when the still picture changes. The frames come no faster than a player's would, since that work
/// has threads of its own that a frame does not wait for: frames that raced ahead of them would reach the garage
/// with less of it done than a player's launch does, and leave it to the menus.
double BootMilliseconds(Playthrough& game) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::duration<double> kFrame(1.0 / kFps);
    game.App().SetDrawing(true);
    const double milliseconds =
        CostOf([&game, kFrame] {
            while (CurrentPhase() != Phase::garage) {
                const Clock::time_point start = Clock::now();
                game.Frames(1);
                std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(kFrame));
            }
        }).processorMs;
    game.App().SetDrawing(false);
    return milliseconds;
}

void OwnEverything() {
    PlayerDataManager& owned = *GameManager::Access->playerDataManager;
    for (const CarModel& car : CarCatalogue::All()) {
        const auto isIt = [&car](const auto& mine) { return mine->vehicleName == car.model; };
        if (!FindIf(owned.playerVehicleData.data, isIt))
            owned.playerVehicleData.AddVehicle(car.model, Enums::Setup::Race);
    }
    const std::vector<Detail> kinds = BalanceManager::Details().GetDetails({});
    for (int i = Count(owned.playerDetailData.data); i < kOwnedDetails; ++i) {
        owned.playerDetailData.AddDetail("", {kinds[i % Count(kinds)]});
    }
    owned.Save();
}

void MeasureMenus(Playthrough& game, Figures& figures) {
    game.Run(1.0);
    for (const auto& [action, nth] : kMenuTour) {
        if (!game.CanTap(action, nth)) throw PlayError(fmt::format("the tour of the menus cannot tap {}", action));
        const Vec2 spot = Playthrough::FindControl(action, nth)->pixels.Center();
        // The tap's own frames are not drawn, so they are counted in with the first that is.
        double worst = CostOf([&] { game.TapAt(spot); }).processorMs + DrawnFrameCost(game).processorMs;
        std::vector<double> frames;
        for (int i = 0; i < kFramesAfterTap; ++i) {
            const Cost cost = DrawnFrameCost(game);
            worst = std::max(worst, cost.processorMs);
            frames.push_back(cost.wallMs);
        }
        figures.menu.Note(worst, action);
        NoteRate(figures.showroomRate, frames, fmt::format("after {}", action));
        game.Run(0.5);
    }
}

/// The machine's cores can run slower for stretches of seconds at a time (a fixed loop of arithmetic here took up to
/// 1.6 times as long in them), and the thread's processor time cannot tell. A Duel repeats exactly, so every track's
/// is run in this many rounds, apart in time, and each of its seconds counts at its quickest.
constexpr int kDuelRounds = 5;

/// Keeps the quicker of the two speeds of each second.
void KeepQuicker(std::vector<double>& speeds, const std::vector<double>& again) {
    speeds.resize(std::min(speeds.size(), again.size()));
    for (std::size_t second = 0; second < speeds.size(); ++second)
        speeds[second] = std::max(speeds[second], again[second]);
}

/// What each second of a race cost.
struct RaceRun {
    Cost loading;
    std::vector<double> speeds;     ///< Times real time, without drawing.
    std::vector<double> yardstick;  ///< Of each second, run just after the race's: see `RaceDuels`.
    std::vector<double> allocations;
    std::vector<double> drawAllocations;
    Gpu::Stats most;
};

/// Whether a race draws one frame of each second, to count what a racing frame draws, or draws none and is
/// timed beside the yardstick.
enum class Sampling { drawOneEachSecond, drawNoneBesideYardstick };

/// Times each second of undrawn frames; with `drawOneEachSecond`, draws one frame before each.
RaceRun RunRace(Playthrough& game, const LevelTargetResults& level, GameModes mode, Sampling sampling) {
    RaceRun run;
    run.loading = CostOf([&] {
        StartSandboxRace(level.levelID, mode, StarterCar(SetupFor(level, mode)));
        game.Until(Phase::loading);
        game.Until(Phase::prepare);
        DrawnFrameCost(game);
    });

    game.Run(1.0);
    game.Tap("RacePrepareScreen.Play");
    Autopilot::SwitchOn();
    game.Until(Phase::racing);
    for (int second = 0; second < kRaceSeconds && CurrentPhase() == Phase::racing; ++second) {
        if (sampling == Sampling::drawOneEachSecond) {
            DrawnFrameCost(game);
            run.drawAllocations.push_back(static_cast<double>(CostOf(Graphics::DrawFrame).allocations));
            // Before the second of undrawn frames, which it would otherwise wait for.
            Graphics::ShowLastFrame();
            run.most.drawCalls = std::max(run.most.drawCalls, Graphics::LastFrameStats().drawCalls);
            run.most.triangles = std::max(run.most.triangles, Graphics::LastFrameStats().triangles);
        }
        const Cost undrawn = CostOf([&game] { game.Frames(kFps); });
        run.speeds.push_back(1000.0 / undrawn.processorMs);
        run.allocations.push_back(static_cast<double>(undrawn.allocations) / kFps);
    }
    if (sampling == Sampling::drawNoneBesideYardstick) run.yardstick = RunYardstick(kRaceSeconds);
    Autopilot::SwitchOff();
    return run;
}

/// Notes what the race cost, and for a Duel, gives the speed of each second of it run again undrawn.
///
/// A frame drawn among undrawn ones leaves the caches full of the picture's work, and the few frames after it pay to
/// fill them again. A player who watches has every frame drawn, and that cost is in the drawn races' frame rates; one
/// who does not has none drawn. So the Duel's speed without drawing is taken from races that draw nothing.
RaceRun MeasureRace(Playthrough& game, const LevelTargetResults& level, GameModes mode, Figures& figures) {
    const std::string where = fmt::format("{} {}", level.levelID, EnumName(mode));
    const RaceRun run = RunRace(game, level, mode, Sampling::drawOneEachSecond);
    figures.load.Note(run.loading.processorMs, where);
    figures.drawCalls.Note(run.most.drawCalls, where);
    figures.triangles.Note(run.most.triangles, where);
    figures.allocations.Note(Median(run.allocations), where);
    figures.drawAllocations.Note(Median(run.drawAllocations), where);
    return mode == GameModes::Duel ? RunRace(game, level, mode, Sampling::drawNoneBesideYardstick) : RaceRun();
}

/// Each Duel's speed without drawing, and the yardstick's just after it: every second at its quickest over the rounds.
struct DuelSpeeds {
    std::vector<const LevelTargetResults*> levels;
    std::vector<std::vector<double>> speeds;     ///< Of each of `levels`.
    std::vector<std::vector<double>> yardstick;  ///< Run just after each of `levels`' races.
    std::vector<std::vector<double>> rounds;  ///< Each round's share alone, of each of `levels`: how noisy they were.

    double YardstickSpeed(std::size_t level) const { return Median(yardstick.at(level)); }
    double Share(std::size_t level) const { return Median(speeds.at(level)) / YardstickSpeed(level); }
    /// Over the runs beside every track.
    double YardstickSpeed() const {
        std::vector<double> quickest = yardstick.front();
        for (const std::vector<double>& runs : yardstick) KeepQuicker(quickest, runs);
        return Median(quickest);
    }

    void Note(std::size_t level, const RaceRun& run) {
        if (speeds.at(level).empty()) {
            speeds[level] = run.speeds;
            yardstick.at(level) = run.yardstick;
        } else {
            KeepQuicker(speeds[level], run.speeds);
            KeepQuicker(yardstick.at(level), run.yardstick);
        }
        rounds.at(level).push_back(Median(run.speeds) / Median(run.yardstick));
    }
};

/// The machine slows down in bursts of seconds. The yardstick runs just after each Duel's race, in the same tenth of
/// a second, so that each round of a track and of the yardstick meet the machine at the same speed, and the rounds go
/// over every track in turn, seconds apart. Every second of both counts at its quickest over the rounds: a burst
/// that takes some of a track's rounds, or of the yardstick's beside it, leaves the others. The first round's races
/// are those that `firstRound` ran, which gives one for each level with a Duel, with
/// `Sampling::drawNoneBesideYardstick`.
DuelSpeeds RaceDuels(Playthrough& game, const std::vector<const LevelTargetResults*>& levels,
                     const std::function<RaceRun(const LevelTargetResults&)>& firstRound) {
    DuelSpeeds duels;
    for (const LevelTargetResults* level : levels) {
        if (level->ContainGameMode(GameModes::Duel)) duels.levels.push_back(level);
    }
    const std::size_t count = duels.levels.size();
    duels.speeds.resize(count);
    duels.yardstick.resize(count);
    duels.rounds.resize(count);
    for (std::size_t i = 0; i < count; ++i) duels.Note(i, firstRound(*duels.levels[i]));
    for (int round = 1; round < kDuelRounds; ++round) {
        for (std::size_t i = 0; i < count; ++i) {
            duels.Note(i, RunRace(game, *duels.levels[i], GameModes::Duel, Sampling::drawNoneBesideYardstick));
        }
    }
    return duels;
}

void PrintDuelsByTrack(const DuelSpeeds& duels) {
    if (duels.levels.empty()) return;
    fmt::print(
        "Duels without drawing and the yardstick just after each race, each second at its quickest of {} rounds "
        "(cpu; medians)\n",
        kDuelRounds);
    fmt::print("{:<28} {:>16} {:>16} {:>18} {:>14}\n", "track", "times real time", "yardstick beside",
               "share of yardstick", "rounds alone");
    for (std::size_t i = 0; i < duels.levels.size(); ++i) {
        const auto [least, most] = std::minmax_element(duels.rounds[i].begin(), duels.rounds[i].end());
        fmt::print("{:<28} {:>16.0f} {:>16.0f} {:>18.2f} {:>9.2f}-{:.2f}\n", duels.levels[i]->levelID,
                   Median(duels.speeds[i]), duels.YardstickSpeed(i), duels.Share(i), *least, *most);
    }
    fmt::print("{:<28} {:>16.0f}\n\n", "yardstick", duels.YardstickSpeed());
}

/// Where the memory lies at the end, when it is near its most: the program's own heap, the rasteriser and what
/// compiles its shaders, and the rest.
void PrintResident() {
    constexpr int kShown = 5;
    std::string parts;
    double others = 0.0;
    int shown = 0;
    for (const auto& [mapping, megabytes] : ResidentByMapping()) {
        if (shown++ < kShown) {
            parts += fmt::format("{} {:.0f}, ", mapping, megabytes);
        } else {
            others += megabytes;
        }
    }
    fmt::print("Resident at the end (MB): {}the rest {:.0f}.\n", parts, others);
}

/// The most resident by the end of each part of the run, in its order, so that the part that set the peak shows.
class PeakByPart {
public:
    void After(std::string_view part) { parts.emplace_back(part, PeakMegabytes()); }

    std::string Where() const {
        std::string where = "over the whole run";
        std::string list;
        double before = 0.0;
        for (const auto& [part, peak] : parts) {
            if (peak > before) where = fmt::format("in {}", part);
            before = std::max(before, peak);
            list += fmt::format("{}{} {:.0f}", list.empty() ? "" : ", ", part, peak);
        }
        return list.empty() ? where : fmt::format("{} (by the end of: {})", where, list);
    }

private:
    std::vector<std::pair<std::string_view, double>> parts;
};

/// The pieces of a text between its commas, empty ones left out.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(','));
        if (!piece.empty()) pieces.push_back(piece);
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

/// The one with the most to draw and to simulate.
GameModes HeaviestMode(const LevelTargetResults& level) {
    return level.ContainGameMode(GameModes::Duel) ? GameModes::Duel : level.Targets.front().Mode;
}

}  // namespace

void PrintLimits(const Options& options) {
    LaunchAndSaveFigures launchAndSaves;
    if (options.only.empty() || options.only == "launch") launchAndSaves.Measure();
    if (options.only == "launch") {
        Figure::PrintHeading();
        return launchAndSaves.Print();
    }
    Figures figures;
    const TempFolder data;
    {
        Playthrough game({.dataFolder = data.Path(), .fps = kFps});
        figures.boot.Note(BootMilliseconds(game), "first launch");
        OwnEverything();
        game.Quit();
    }
    Playthrough game({.dataFolder = data.Path(), .fps = kFps});
    figures.boot.Note(BootMilliseconds(game), "later launch");
    PeakByPart peaks;
    peaks.After("the launches");
    // "menus" alone, the start of tracks' ids alone, or "menus" and then such starts, separated by commas.
    std::vector<std::string_view> starts = SplitAtCommas(options.only);
    const bool menus = options.only.empty() || Contains(starts, std::string_view("menus"));
    if (menus) {
        MeasureMenus(game, figures);
        peaks.After("the menus");
    }
    std::erase(starts, "menus");
    if (options.only.empty()) starts.emplace_back();
    std::vector<const LevelTargetResults*> levels;
    for (const std::string_view start : starts) {
        for (const LevelTargetResults& level : AllLevels::Shared().levels) {
            if (level.levelID.starts_with(start)) levels.push_back(&level);
        }
    }
    const DuelSpeeds duels = RaceDuels(game, levels, [&](const LevelTargetResults& level) {
        return MeasureRace(game, level, GameModes::Duel, figures);
    });
    for (const LevelTargetResults* level : levels) {
        if (!level->ContainGameMode(GameModes::Duel)) MeasureRace(game, *level, HeaviestMode(*level), figures);
    }
    if (!levels.empty()) peaks.After("the races");
    for (std::size_t i = 0; i < duels.levels.size(); ++i) {
        const std::string where = duels.levels[i]->levelID + " Duel";
        figures.duelSpeed.Note(Median(duels.speeds[i]), where);
        figures.duelShare.Note(duels.Share(i), where);
    }
    PrintDuelsByTrack(duels);
    PrintMachine();
    std::vector<std::string> missed;
    for (const DrawnRace& race : PrintDrawnRaces(game, levels)) {
        figures.raceRate.Note(race.fps, race.where);
        figures.longestFrame.Note(race.longestMs, race.where);
        if (!race.MetGoals()) missed.push_back(race.where);
    }
    figures.drawnMisses.Note(Count(missed), missed.empty() ? "" : "first " + missed.front());
    if (!levels.empty()) peaks.After("the drawn races");
    figures.memory.Note(PeakMegabytes(), peaks.Where());
    if (options.rebuildSeconds) figures.rebuild.Note(*options.rebuildSeconds);
    fmt::print("\n");
    figures.Print();
    if (!duels.levels.empty())
        fmt::print(
            "The yardstick, two of the physics library's own ray-cast vehicles on {} triangles, ran at {:.0f} times "
            "real time.\n",
            "20,000", duels.YardstickSpeed());
    launchAndSaves.Print();
    PrintResident();
    PrintMachine();
    fmt::print("The machine's load average was {:.1f}.\n", LoadAverage());
}

void PrintDuels(const Options& options) {
    const TempFolder data;
    Playthrough game({.dataFolder = data.Path(), .fps = kFps});
    game.Until(Phase::garage);
    std::vector<const LevelTargetResults*> levels;
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        if (level.levelID.starts_with(options.only)) levels.push_back(&level);
    }
    PrintDuelsByTrack(RaceDuels(game, levels, [&game](const LevelTargetResults& level) {
        return RunRace(game, level, GameModes::Duel, Sampling::drawNoneBesideYardstick);
    }));
    PrintMachine();
    fmt::print("The machine's load average was {:.1f}.\n", LoadAverage());
}

}  // namespace kv::bench
