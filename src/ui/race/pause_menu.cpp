/*
 * Runs the pause screen and the ways out of it: resuming, restarting, the garage, the settings and
 * the free camera. `Overview` hands control to `OverviewUIAnimation`, whose back button returns it
 * through `CLoseOverview`. `Back` closes one layer at a time, and `Dismiss` repeats it until the
 * hub is no longer paused.
 */
#include "ui/race/pause_menu.h"

#include "core/game_manager.h"
#include "engine/ui/panel_tween.h"
#include "race/level_manager.h"
#include "race/race_kind.h"
#include "race/scene_objects.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/settings_new.h"
#include "ui/race/game_canvas.h"
#include "ui/race/overview_ui_animation.h"
#include "ui/race/race_flow.h"
#include "world/all_levels.h"

namespace kv {

namespace {

using Analytics = VORLAN::AnalyticsManager;

constexpr float kReopenDelay = 0.2f;  ///< Real s.

// A restart in the daily event is reported twice, once as an event of its own and once among all
// restarts.
void ReportRestart() {
    const GameManager& hub = *GameManager::Access;
    const std::string_view mode = EnumName(hub.settings.GameMode);
    const std::string& track = hub.settings.currentLevel->levelID;
    if (hub.settings.isDailyEventMode()) {
        hub.AnalyticsManager->OnDailyEventRace(Analytics::ParameterDailyEventRaceStatuses::restart,
                                               hub.dailyEventData.stage.StageIteration, mode, track);
    }
    hub.AnalyticsManager->OnRestart(mode, track, RaceKind(hub.settings));
}

}  // namespace

void PauseMenu::Init() {
    animation->Open();
}

void PauseMenu::ClosePause() {
    // Drops a reopening that `CLoseOverview` may have scheduled; otherwise the screen could open
    // over the resumed race.
    StopRoutines();
    animation->Close();
    gameCanvas->ChangePauseState(false);
}

void PauseMenu::ChangeCam() {
    RaceFlow::CycleCamera(*gameCanvas->levelManager->sceneObjects);
    GameManager::Access->SaveSettings();
}

void PauseMenu::OpenSettings() {
    settings->Animation->Open();
    RaceFlow::ReportScreen(Analytics::ParameterScreenTypes::settings_game);
}

void PauseMenu::CloseSettings() {
    settings->Animation->Close();
    GameManager::Access->SaveSettings();
    RaceFlow::ReportScreen(Analytics::ParameterScreenTypes::pause);
}

void PauseMenu::Overview() {
    animation->Close();
    gameCanvas->overviewUI->ShowOverviewFromPause();
    RaceFlow::StartOverview(*gameCanvas->levelManager);
}

void PauseMenu::CLoseOverview() {
    // Counted in real time, since a delay in game time would not run out during the pause.
    After(RealSeconds(kReopenDelay), [this] { animation->Open(); });
    RaceFlow::StopOverview(*gameCanvas->levelManager);
}

void PauseMenu::RestartRace() {
    GameManager& hub = *GameManager::Access;
    // The dialog may call this after the pause screen is gone, so the reference is checked first.
    const auto goHome = [self = Ref<PauseMenu>(this)] {
        if (self) self->BackToGarage();
    };
    // The ticket comes before the ad and the restart: without one, neither happens and the pause
    // screen stays.
    if (hub.settings.isDailyEventMode() && !RaceFlow::SpendTicket(goHome)) return;
    hub.ShowFullscreenAd();
    hub.StartSessionRace();
    ReportRestart();
}

void PauseMenu::BackToGarage() {
    GameManager::Access->ShowFullscreenAd();
    RaceFlow::LeaveForGarage();
}

void PauseMenu::Back() {
    OverviewUIAnimation& overview = *gameCanvas->overviewUI;
    // The overview is asked first, as it replaces this screen while it is shown.
    if (overview.currentState != OverviewUIAnimation::state::Hidden) {
        overview.OnBackButtonPressed();
    } else if (settings->Animation->IsOpen()) {
        CloseSettings();
    } else {
        ClosePause();
    }
}

// From the overview this takes two passes: the first hides it, the second reaches `ClosePause`.
// The loop ends only when `Pause` turns false, so each layer must count as closed as soon as
// `Back` returns.
void PauseMenu::Dismiss() {
    while (GameManager::Access->Pause) Back();
}

}  // namespace kv
