#include "playtest/phase.h"

#include "content/scenes/boot_scene.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "playtest/race_start.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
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

}  // namespace

Phase CurrentPhase() {
    const GameManager* hub = GameManager::Access.Get();
    if (hub == nullptr || Scenes::Current() == kBootScene) return Phase::boot;
    // While any of the fade shows, it swallows input.
    if (Scenes::IsLoading() || hub->fade->Owner().IsActive()) return Phase::loading;
    if (Scenes::Current() == kGarageScene) return Phase::garage;
    const LevelManager* race = CurrentRace();
    return race ? PhaseOf(*race) : Phase::loading;
}

}  // namespace kv
