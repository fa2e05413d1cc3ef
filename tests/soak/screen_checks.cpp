/*
 * Checks from outside, by phase, open pages and tappable controls, that the game shows one usable
 * screen, and steers it back to the home screen. Loading has to be over before either makes sense,
 * so `FindWayHome` calls `Settle` before each step, and callers of `RequireOneScreen` must have
 * settled the game themselves. Failures leave as a `Fault`, most of them through `Require`, with
 * the screen's name or the visible texts in the message.
 */
#include "soak/screen_checks.h"

#include <fmt/ranges.h>

#include "engine/base/enum_names.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "soak/trial.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/home_new.h"
#include "ui/race/game_canvas.h"
#include "ui/race/new_finish_menu.h"
#include "ui/widgets/screen_fade_animation.h"

namespace kv::Soak {
namespace {

using State = GarageUI::ScreenState;

constexpr double kSettleTime = 1.2;    ///< One screen closes, and the next opens (s).
constexpr double kLongestWait = 30.0;  ///< For a scene, or for a screen to take input (s).
// Ends the search when screens keep leading back to one another.
constexpr int kMostStepsHome = 30;

/// For screens that want an answer, and so do not give way to the back key. The first that can be tapped is taken.
constexpr std::string_view kWaysOut[] = {
    "Dialog.Close",
    "InfoMessage.Close",
    "Dialog.Button1Click",
    "Boxes.OpenPrize(0)",
    "Boxes.OpenPrize(1)",
    "Boxes.OpenPrize(2)",
    "InventoryBoxInfo.GetPrizes",
    "ChooseSetupScreen.Close",
    "ChooseSetupScreen.InstallFreeSetup",
    "ChooseSetupScreen.SelectRaceSetup",
    "CustomController.SaveData",
    "NewFinishMenu.BackToGarage",
    "PauseMenu.BackToGarage",
};

bool IsPlayable() {
    return CurrentPhase() != Phase::boot && CurrentPhase() != Phase::loading;
}

bool AnyControlWorks(Playthrough& game) {
    for (const auto& control : UiInspection::VisibleControls()) {
        if (control.enabled && game.CanTap(control.action)) return true;
    }
    return false;
}

int CountOpen(std::initializer_list<Ref<ScreenFadeAnimation>> pages) {
    return static_cast<int>(std::count_if(pages.begin(), pages.end(), [](const auto& page) { return page->isOpen; }));
}

// A screen is a list of parts, and two screens may share some. With own parts A and B, and another
// screen made of B and C, an open B is fine but an open C is a fault.
void RequireOneMenu(const GarageUI& router) {
    const std::string_view name = EnumName(router.currentScreen);
    const std::vector<ScreenTransition>& own = router.TransitionsOf(router.currentScreen);
    for (const ScreenTransition& part : own) Require(part.IsOpen(), "the screen {} is blank", name);
    for (const State other : EnumValues<State>()) {
        for (const ScreenTransition& part : router.TransitionsOf(other)) {
            Require(!part.IsOpen() || Contains(own, part), "{} is open as well as {}", EnumName(other), name);
        }
    }

    const HomeNew& home = *router.homeNew;
    const int tabs = CountOpen({home.homeAnim, home.gameModesAnim, home.dailyEventAnim, home.careerAnim});
    // No tab at all is as wrong as two. On other screens the tabs may be in any state.
    if (router.currentScreen == State::Home) Require(tabs == 1, "{} tabs of the home screen are open", tabs);
    // A pause or slow motion that outlives its race shows up here.
    Require(Time::Scale() == 1.0f, "time runs at {} in the garage", Time::Scale());
}

void RequireOneFinishPage(const NewFinishMenu& finish) {
    const int pages = CountOpen({finish.ResultsPage, finish.TasksPage, finish.ParametersPage});
    Require(pages == 1, "{} pages of the finish screen are open", pages);
}

// The phase comes first, since the garage's router is looked up only there. The home screen counts
// once its tab can be tapped, not merely when it is current.
bool IsHome(Playthrough& game) {
    return CurrentPhase() == Phase::garage && Scenes::Find<GarageUI>()->currentScreen == State::Home &&
           game.CanTap("HomeNew.TabGameModes");
}

}  // namespace

// One playable moment is not enough, as another load may follow. If loading starts again 0.5 s
// after it ended, the loop waits for that one too, and returns after 1.2 s without any.
void Settle(Playthrough& game) {
    do {
        Require(game.RunUntil(IsPlayable, kLongestWait), "loading does not end");
    } while (game.RunUntil([] { return !IsPlayable(); }, kSettleTime));
}

void RequireOneScreen(Playthrough& game) {
    if (CurrentPhase() == Phase::garage) RequireOneMenu(*Scenes::Find<GarageUI>());
    if (CurrentPhase() == Phase::finish) RequireOneFinishPage(*CurrentRace()->sceneObjects->gameCanvas->newFinishMenu);
    // Other phases get this check alone. It waits because a screen may be open before it takes
    // input.
    Require(game.RunUntil([&game] { return AnyControlWorks(game); }, kLongestWait), "nothing can be tapped under: {}",
            fmt::join(UiInspection::VisibleTexts(), " | "));
}

void FindWayHome(Playthrough& game) {
    for (int step = 0; step < kMostStepsHome; ++step) {
        Settle(game);
        if (IsHome(game)) return;
        // The order of the list decides: a dialog that offers both its close control and its first
        // button is closed.
        const auto* way = FindIf(kWaysOut, [&game](std::string_view action) { return game.CanTap(action); });
        way ? game.Tap(*way) : game.PressKey(Keys::kEscape);
    }
    throw Fault(fmt::format("there is no way home from: {}", fmt::join(UiInspection::VisibleTexts(), " | ")));
}

}  // namespace kv::Soak
