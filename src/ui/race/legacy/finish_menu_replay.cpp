/*
 * Runs the replay shown behind the finish screen. `StartReplay` launches a routine that waits out
 * each zone's duration and then steps the camera, while the overview panels' buttons pause, resume
 * or step it by hand. `showReplayCarousel` gates only the automatic step; the routine itself keeps
 * looping.
 */
#include "engine/scene/object.h"
#include "engine/ui/panel_tween.h"
#include "race/level_manager.h"
#include "race/replay/gif_zone.h"
#include "race/scene_objects.h"
#include "ui/race/game_canvas.h"
#include "ui/race/legacy/finish_menu.h"
#include "ui/race/overview_ui_animation.h"
#include "ui/race/race_flow.h"
#include "ui/widgets/background.h"

namespace kv {

namespace {

/// Hands the overview panels' buttons to the finish screen on its object.
class CarouselButtons final : public ReplayCarousel {
    // Relies on `ShowReplay` adding this component to the menu's own object.
    FinishMenu& Menu() const { return Owner().Get<FinishMenu>(); }

    void CloseReplay() override { Menu().CloseReplay(); }
    void PauseReplayCarousel() override { Menu().PauseReplayCarousel(); }
    void ContinueReplayCarousel() override { Menu().ContinueReplayCarousel(); }
    void NextCamReplay() override { Menu().NextCamReplay(); }
    void PrevCamReplay() override { Menu().PrevCamReplay(); }
};

const std::vector<Ref<GifZone>>& ZonesOf(const GameCanvas& canvas) {
    return canvas.levelManager->sceneObjects->gifZones;
}

}  // namespace

void FinishMenu::StartReplay() {
    // `Carousel` reads the current zone with `at`, which would throw on an empty list.
    if (ZonesOf(*GameCanvas).empty()) return;
    replay.Start(ZonesOf(*GameCanvas), *GameCanvas->levelManager);
    // Two carousels at once would both step the camera.
    carousel.Stop();
    carousel = StartRoutine(Carousel());
}

Routine FinishMenu::Carousel() {
    // If the overview panels are already up, the replay starts without automatic camera changes.
    showReplayCarousel = GameCanvas->overviewUI->currentState == OverviewUIAnimation::state::Hidden;
    while (true) {
        // The wait also runs while paused and is not restarted by a manual step. In a 6-second
        // zone, resuming after 4 seconds changes the camera 2 seconds later.
        co_await Seconds(ZonesOf(*GameCanvas).at(replay.CurrentZoneId())->GetDuration());
        if (showReplayCarousel) NextCamReplay();
    }
}

void FinishMenu::NextCamReplay() {
    replay.Step(ZonesOf(*GameCanvas), *GameCanvas->levelManager, /*forward=*/true);
}

void FinishMenu::PrevCamReplay() {
    replay.Step(ZonesOf(*GameCanvas), *GameCanvas->levelManager, /*forward=*/false);
}

void FinishMenu::ShowReplay() {
    background->SetBGColor(Background::ColorState::Transparent, RaceFlow::kFadeSeconds);
    // Reuses the component on later openings, and sets it before the panels open so that their
    // buttons have a receiver.
    GameCanvas->overviewUI->replay = Owner().GetOrAdd<CarouselButtons>();
    GameCanvas->overviewUI->ShowReplay();
    PauseReplayCarousel();
    finishResultsAnimation->Close();
    RaceFlow::ReportScreen(VORLAN::AnalyticsVocabulary::ParameterScreenTypes::replay);
}

void FinishMenu::CloseReplay() {
    background->SetBGColor(Background::ColorState::TransparentGrey, RaceFlow::kFadeSeconds);
    finishResultsAnimation->Open();
}

void FinishMenu::ShowOverview() {
    RaceFlow::StartOverview(*GameCanvas->levelManager);
}

}  // namespace kv
