/*
 * Plays the game at random and throws as soon as a check fails. `RunMonkey` builds a `Monkey`,
 * which launches the game, and calls `Act` for each counted action: a move is drawn by weight,
 * carried out and followed by a pause, and then the state is checked. The frame watcher leaves the
 * first negative balance in `negativeBalance`, where the next check finds it. `Restart` and
 * `Crash` replace the running game and carry its clock over through `settings`.
 */
#include "soak/monkey.h"

#include <fmt/ranges.h>

#include <set>

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/control.h"
#include "playtest/autopilot.h"
#include "soak/frame_watcher.h"
#include "soak/screen_checks.h"

namespace kv::Soak {
namespace {

constexpr int kFrameRates[] = {10, 15, 20, 30, 60};
constexpr double kPauses[] = {0.0, 0.1, 0.25, 0.4, 0.6, 0.9, 0.9, 0.9};  ///< After an action (s).
constexpr double kClockMoves[] = {61.0, 1801.0, 4 * 3600.0, 86400.0, 9 * 86400.0, 365 * 86400.0};
constexpr glm::ivec2 kScreenSizes[] = {{1024, 768}, {1280, 720}, {2520, 1080}, {640, 360}};
constexpr std::string_view kKeys[] = {Keys::kUp,    Keys::kDown,   Keys::kLeft, Keys::kRight,
                                      Keys::kSpace, Keys::kReturn, "Left Shift"};
constexpr double kLongestDrive = 120.0;  ///< s.
constexpr int kFirstFinger = 1;
constexpr int kSecondFinger = 2;

/// "StoreNew.GetDetail(3)" without its argument.
std::string OperationOf(const std::string& action) {
    return action.substr(0, action.find('('));
}

}  // namespace

// The first number weighs a move in the menus, the second in a race. Each column adds up to 1000,
// but `ChooseMove` sums them itself and needs no fixed total. A weight of 0 bars the move: drives
// are drawn in races alone.
const Monkey::Move Monkey::kMoves[] = {
    {"taps", &Monkey::TapControl, 600, 400},
    {"double taps", &Monkey::DoubleTap, 120, 60},
    {"taps on two controls at once", &Monkey::TapTwoControls, 50, 40},
    {"taps anywhere", &Monkey::TapAnywhere, 30, 20},
    {"swipes", &Monkey::Swipe, 30, 30},
    {"presses of the back key", &Monkey::GoBack, 45, 100},
    {"presses of other keys", &Monkey::HitKeys, 15, 150},
    {"drives", &Monkey::Drive, 0, 140},
    {"checks of the screen", &Monkey::Look, 70, 30},
    {"ways home", &Monkey::GoHome, 10, 8},
    {"moves of the clock", &Monkey::MoveClock, 12, 8},
    {"trips to the background", &Monkey::GoToBackground, 6, 6},
    {"changes of the window's size", &Monkey::Resize, 4, 4},
    {"restarts", &Monkey::Restart, 4, 2},
    {"crashes", &Monkey::Crash, 4, 2},
};

// `ownTrial` is kept by reference and has to outlive the monkey. The monkey has to stay at its
// address, because the frame watcher captures `this`.
Monkey::Monkey(Trial& ownTrial, Simulation::Settings launchSettings)
    : trial(ownTrial), settings(std::move(launchSettings)) {
    Launch();
}

void Monkey::Launch() {
    game.emplace(settings);
    game->Until(Phase::garage);
    // A balance may dip below zero and come back within one action, so every frame is watched.
    FrameWatcher::Install([this] {
        // The first dip stays on record and later frames leave early, so the message names the
        // phase in which it began.
        if (negativeBalance || !GameManager::Access) return;
        const PlayerProfile& player = GameManager::Access->Player;
        if (player.GetMoney() >= 0 && player.GetCrystalsCount() >= 0) return;
        negativeBalance = fmt::format("{} cash and {} crystals in {}", player.GetMoney(), player.GetCrystalsCount(),
                                      EnumName(CurrentPhase()));
    });
}

// The clock is read first, because `Launch` destroys the game that is asked for it. A fresh seed
// keeps the new game from repeating the old one's chances.
void Monkey::Relaunch() {
    settings.now = game->Now();
    settings.seed = trial.random.Next();
    Launch();
}

void Monkey::Act() {
    const Move& move = ChooseMove();
    Log::Info("[{}] {}", EnumName(CurrentPhase()), move.name);
    ++trial.tally["actions"];
    ++trial.tally[fmt::format("actions: {}", move.name)];

    // Counted before the move and again after the pause, so a race that ends in either is seen.
    const int racesBefore = Holdings::Now().races;
    (this->*move.make)();
    game->Run(trial.Pick(kPauses));
    if (Holdings::Now().races > racesBefore) ++trial.tally["races finished"];
    RequireSoundState();
    if (CurrentPhase() == Phase::loading && trial.random.Chance(0.6f)) Settle(*game);
}

// Takes each weight off the draw until it falls below zero. In the menus a draw of 650 leaves 50
// after the taps' 600, and the double taps' 120 bring it to -70, so they are chosen. The draw must
// stay below the total, or the search runs off the table.
const Monkey::Move& Monkey::ChooseMove() {
    const auto weight = CurrentPhase() == Phase::racing ? &Move::racingWeight : &Move::weight;
    int total = 0;
    for (const Move& move : kMoves) total += move.*weight;
    int draw = trial.random.Range(0, total);
    return *FindIf(kMoves, [&](const Move& move) { return (draw -= move.*weight) < 0; });
}

// Balances and the selected car are checked in any case; `errorsExpected` lifts the checks of the
// log and of the texts, for a game that starts on a damaged save.
void Monkey::RequireSoundState() const {
    Require(!negativeBalance, "a balance was negative: {}", negativeBalance.value_or(""));
    Require(GameManager::Access->playerDataManager->playerVehicleData.GetVehicle() != nullptr, "no car is selected");
    if (errorsExpected) return;
    Require(Log::RecentErrors().empty(), "an error was logged: {}", fmt::join(Log::RecentErrors(), "; "));
    Require(Localization::MissingTerms().empty(), "no text for: {}", fmt::join(Localization::MissingTerms(), ", "));
}

/// It favours the operations that it has tried least, and so gets beyond the top bar and the long lists.
std::optional<Vec2> Monkey::AimAtControl() {
    std::multimap<float, UiInspection::ControlInfo> byTurn;
    std::map<std::string, float> turns;
    for (UiInspection::ControlInfo& info : UiInspection::VisibleControls()) {
        const std::string operation = OperationOf(info.action);
        // The lowest turn goes first. An operation aimed at nine times draws from 0 to 10, an
        // untried one from 0 to 1, so the untried one mostly wins.
        const float turn = trial.random.Value() * static_cast<float>(1 + taps[operation]);
        const float jitter = trial.random.Value() * 1e-3f;
        // `try_emplace` keeps the first turn drawn for an operation, so a list of fifty like
        // buttons has one chance, not fifty; the jitter shuffles them among themselves.
        if (info.enabled) byTurn.emplace(turns.try_emplace(operation, turn).first->second + jitter, std::move(info));
    }
    std::set<std::string> covered;
    for (const auto& [turn, info] : byTurn) {
        const std::string operation = OperationOf(info.action);
        if (covered.contains(operation)) continue;
        // Scrolling moves the control, so its centre is read afterwards.
        UiInspection::ScrollIntoView(info.control->Owner());
        const Vec2 centre = info.control->Transform().ScreenRect().Center();
        if (UiInspection::Reaches(centre, *info.control)) {
            Log::Info("    {} \"{}\"", info.action, info.label);
            ++taps[operation];
            return centre;
        }
        covered.insert(operation);
    }
    return std::nullopt;
}

Vec2 Monkey::AnyPixel() {
    return Vec2(Screen::Size()) * Vec2{trial.random.Value(), trial.random.Value()};
}

void Monkey::TapControl() {
    if (const auto pixel = AimAtControl()) game->TapAt(*pixel);
}

// One aim serves both taps: the second strikes the same pixel even if the first has changed the
// screen.
void Monkey::DoubleTap() {
    const auto pixel = AimAtControl();
    if (!pixel) return;
    game->TapAt(*pixel);
    game->Run(trial.random.Range(0.0f, 0.3f));
    game->TapAt(*pixel);
}

void Monkey::TapTwoControls() {
    const auto first = AimAtControl();
    const auto second = AimAtControl();
    if (!first || !second) return;
    // Only fingers come two at a time, and they bring up the touch controls.
    Input::FeedTouchScreen();
    Input::FeedTouchDown(kFirstFinger, *first);
    Input::FeedTouchDown(kSecondFinger, *second);
    game->Frames(1);
    Input::FeedTouchUp(kFirstFinger, *first);
    game->Frames(trial.random.Range(0, 3));
    Input::FeedTouchUp(kSecondFinger, *second);
    game->Frames(1);
}

void Monkey::TapAnywhere() {
    game->TapAt(AnyPixel());
}

void Monkey::Swipe() {
    const Vec2 from = AimAtControl().value_or(AnyPixel());
    game->Drag(from, AnyPixel());
    Input::FeedWheel(trial.random.Range(-3.0f, 3.0f));
}

void Monkey::GoBack() {
    game->PressKey(Keys::kEscape);
}

void Monkey::HitKeys() {
    // Both picks may be the same key. Each is released below, or it would stay held in the moves
    // that follow.
    const std::string_view held[] = {trial.Pick(kKeys), trial.Pick(kKeys)};
    for (const std::string_view key : held) Input::FeedKey(key, true);
    game->Run(trial.random.Range(0.1f, 2.0f));
    for (const std::string_view key : held) Input::FeedKey(key, false);
}

void Monkey::Drive() {
    const double limit = trial.random.Chance(0.5f) ? kLongestDrive : trial.random.Range(1.0f, 10.0f);
    const auto isOver = [] { return CurrentPhase() != Phase::racing || GameManager::Access->Pause; };
    Autopilot::SwitchOn();
    std::ignore = game->RunUntil(isOver, limit);
    Autopilot::SwitchOff();
}

void Monkey::Look() {
    Settle(*game);
    RequireOneScreen(*game);
}

void Monkey::GoHome() {
    Look();
    FindWayHome(*game);
}

void Monkey::MoveClock() {
    game->MoveClock(trial.Pick(kClockMoves) * (trial.random.Chance(0.25f) ? -1.0 : 1.0));
}

// The clock jumps while the game is paused, so it wakes to a different time.
void Monkey::GoToBackground() {
    game->App().SetPaused(true);
    MoveClock();
    game->App().SetPaused(false);
}

void Monkey::Resize() {
    Screen::SetSize(trial.Pick(kScreenSizes));
}

// The records are noted after `Quit`, so they include whatever closing the game changes.
void Monkey::Restart() {
    game->Quit();
    const auto before = LastingRecords();
    Relaunch();
    for (const auto& [key, after] : LastingRecords()) {
        Require(after == before.at(key), "a restart changed {} from\n{}\nto\n{}", key, before.at(key), after);
    }
}

// There is no `Quit` here: what the player holds must have been stored by then, or the next launch
// shows something else.
void Monkey::Crash() {
    game->Frames(1);
    const Holdings last = Holdings::Now();
    Relaunch();
    Require(Holdings::Now() == last, "a crash left\n{}\nin place of\n{}", ToJson(Holdings::Now()), ToJson(last));
}

void RunMonkey(Trial& trial) {
    Monkey monkey(trial, {.dataFolder = trial.folder, .seed = trial.seed, .fps = trial.Pick(kFrameRates)});
    if (trial.random.Chance(0.5f)) GiveFortune();
    for (int action = 0; action < trial.count; ++action) monkey.Act();
    monkey.GoHome();
    monkey.Restart();
}

}  // namespace kv::Soak
