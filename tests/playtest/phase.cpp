#include "playtest/phase.h"

#include <algorithm>
#include <array>

#include "content/scenes/boot_scene.h"
#include "core/game_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/home_new.h"
#include "ui/race/game_canvas.h"
#include "ui/race/new_finish_menu.h"
#include "ui/widgets/background.h"
#include "ui/widgets/screen_fade_animation.h"

namespace kv {
namespace {

bool HasAppeared(const ScreenFadeAnimation& screen) {
    return screen.isOpen && screen.Owner().Get<CanvasGroup>().alpha >= 1.0f;
}

Phase PhaseOf(const LevelManager& race) {
    const GameCanvas& canvas = *race.sceneObjects->gameCanvas;
    switch (canvas.CurrentStage()) {
        case GameCanvas::Stage::Preparing: return Phase::prepare;
        case GameCanvas::Stage::Racing: return race.game || GameManager::Access->Pause ? Phase::racing : Phase::loading;
        case GameCanvas::Stage::Finished: {
            const NewFinishMenu& finish = *canvas.newFinishMenu;
            const bool firstPageIsComing = finish.last == finish.ResultsPage && !HasAppeared(*finish.ResultsPage);
            return firstPageIsComing ? Phase::loading : Phase::finish;
        }
        default: return Phase::loading;
    }
}

/// The router opens each screen a moment after the move to it, the first one too, and a screen shows from the frame
/// after it opens: until then there is nothing to tap but the top bar.
bool IsOpening(const GarageUI& router) {
    if (router.IsSwitching()) return true;
    for (const GarageUI::ScreenState state : EnumValues<GarageUI::ScreenState>()) {
        for (const ScreenTransition& screen : router.TransitionsOf(state)) {
            if (screen.IsOpen() && !screen.IsSeen()) return true;
        }
    }
    // The home screen's tabs take turns in the same way.
    if (router.currentScreen != GarageUI::ScreenState::Home) return false;
    const HomeNew& home = *router.homeNew;
    const std::array tabs{home.homeAnim, home.gameModesAnim, home.dailyEventAnim, home.careerAnim};
    return std::none_of(tabs.begin(), tabs.end(),
                        [](const Ref<ScreenFadeAnimation>& tab) { return ScreenTransition(*tab).IsSeen(); });
}

}  // namespace

bool InGarage() {
    const GameManager* hub = GameManager::Access.Get();
    return hub != nullptr && Scenes::Current() == kGarageScene && !Scenes::IsLoading() &&
           !hub->fade->Owner().IsActive();
}

Phase CurrentPhase() {
    const GameManager* hub = GameManager::Access.Get();
    if (hub == nullptr || Scenes::Current() == kBootScene) return Phase::boot;
    // While any of the fade shows, it swallows input.
    if (Scenes::IsLoading() || hub->fade->Owner().IsActive()) return Phase::loading;
    if (Scenes::Current() == kGarageScene) {
        const auto* router = Scenes::Find<GarageUI>();
        return router != nullptr && IsOpening(*router) ? Phase::loading : Phase::garage;
    }
    const LevelManager* race = CurrentRace();
    return race ? PhaseOf(*race) : Phase::loading;
}

}  // namespace kv
