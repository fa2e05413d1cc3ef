/*
 * Drives a track's screens through the stages from preparing to racing to finished, and lets each
 * request through only in the stage that it fits. A pause is not a stage but a flag on the game
 * manager, which ChangePauseState keeps in step with the time scale, the sounds and the HUD. Keys
 * are read late in the frame and passed to the screen in charge. As that flag and the time scale
 * outlast the scene, OnDestroy resets them.
 */
#include "ui/race/game_canvas.h"

#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "race/game_mode.h"
#include "race/level_manager.h"
#include "race/start_counter.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/audio_manager.h"
#include "ui/menus/settings_new.h"
#include "ui/race/game_process_ui.h"
#include "ui/race/new_finish_menu.h"
#include "ui/race/pause_menu.h"
#include "ui/race/race_flow.h"
#include "ui/race/race_prepare_screen.h"
#include "ui/widgets/background.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/screen_fade_animation.h"
#include "vehicles/input/player_controls.h"
#include "world/all_levels.h"

namespace kv {

namespace {

using Screens = VORLAN::AnalyticsVocabulary::ParameterScreenTypes;
using RaceTypes = VORLAN::AnalyticsVocabulary::ParameterRaceTypes;

// Smoothing times of the time scale (real s).
constexpr float kPauseSmoothing = 0.1f;
constexpr float kResumeSmoothing = 0.5f;

}  // namespace

void GameCanvas::Init() {
    GameManager& hub = *GameManager::Access;
    const GameSessionSettings& session = hub.settings;
    stage = Stage::Preparing;
    hub.fade->SetBGColor(Background::ColorState::Transparent, RaceFlow::kFadeSeconds);
    hub.HideLoading();
    racePrepareScreen->Init();
    pauseMenu->settings->Init();
    // A flag left set would make the first request to pause look like no change, and it would be
    // ignored.
    hub.Pause = false;
    // A session that is not a championship is reported as sandbox.
    hub.AnalyticsManager->OnRacePrepareStarted(EnumName(session.GameMode), session.currentLevel->levelID,
                                               session.isChampionshipMode() ? RaceTypes::career : RaceTypes::sandbox);
}

void GameCanvas::PlayerReadyToStart() {
    // Set before the countdown starts, so that the race can already be paused while it runs.
    stage = Stage::Racing;
    startCounter->Count();
    gameProcessUI->Init();
}

void GameCanvas::ChangePauseState(bool isOn) {
    GameManager& hub = *GameManager::Access;
    // Besides barring a pause outside the race, this drops repeated requests. The HUD's OpenClose
    // below is a toggle, so a second call with the same value would bring the HUD back during a
    // pause.
    if (stage != Stage::Racing || hub.Pause == isOn) return;

    hub.Pause = isOn;
    hub.audioManager->TogglePauseSounds(!isOn);
    gameProcessUI->animation->OpenClose();
    if (isOn) {
        // Time slows towards a full stop with a short smoothing time; resuming takes a longer one,
        // so the player gets back to speed gently.
        levelManager->EnterSlomo(0.0f, kPauseSmoothing, /*useFade=*/false);
        pauseMenu->Init();
        RaceFlow::ReportScreen(Screens::pause);
    } else {
        levelManager->ExitSlomo(1.0f, kResumeSmoothing);
        hub.AnalyticsManager->OnBackToLastScreen();
    }
}

void GameCanvas::RaceIsFinished(const RaceOutcome& outcome) {
    // Only the first outcome counts, so a later report can't toggle the HUD or show the results
    // again.
    if (stage == Stage::Finished) return;
    // Time takes a moment to stop, so the car may cross the line just after the player has paused.
    if (GameManager::Access->Pause) pauseMenu->Dismiss();

    // ChangePauseState does nothing outside the racing stage, so a pause has to be lifted before
    // this line.
    stage = Stage::Finished;
    // This toggle closes the HUD only if it is open at this point.
    gameProcessUI->animation->OpenClose();
    RaceFlow::ReportScreen(Screens::finish);
    playerControls->Owner().SetActive(false);
    newFinishMenu->Show(outcome.playerResultPosition, outcome.moneyPrize, outcome.xpPrize,
                        outcome.ChampionshipMoneyCount, outcome.ChampionshipXPCount);
}

/// Late, so that whatever lies over these screens has had its chance to take the key.
void GameCanvas::OnLateFrame() {
    // The two flags need different stages, so at most one of them is true in a frame.
    const bool confirmed =
        stage == Stage::Preparing && (Input::KeyPressed(Keys::kReturn) || Input::KeyPressed(Keys::kPadA));
    const bool back = stage == Stage::Racing && Input::BackPressed();
    if (!confirmed && !back) return;

    const GameManager& hub = *GameManager::Access;
    // A key pressed during a scene change or over an open dialog is dropped, not kept for later.
    if (RaceFlow::IsChangingScene() || hub.dialog->Animation->IsOpen()) return;
    // While racing, the back key opens the pause; during a pause it goes to the pause menu, which
    // decides what to step back from.
    if (confirmed) {
        racePrepareScreen->Play();
    } else if (hub.Pause) {
        pauseMenu->Back();
    } else {
        gameProcessUI->OpenPause();
    }
}

/// Whichever way the track is left, the next scene must not start paused or slowed.
void GameCanvas::OnDestroy() {
    Time::SetScale(1.0f);
    // The game manager may already be gone when the scene is destroyed, so it is fetched as a
    // pointer and tested. Sounds are switched back on only if a pause was still in force.
    GameManager* hub = GameManager::Access.Get();
    if (hub == nullptr || !hub->Pause) return;
    hub->Pause = false;
    hub->audioManager->TogglePauseSounds(true);
}

}  // namespace kv
