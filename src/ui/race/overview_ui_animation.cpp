/*
 * Slides the two side panels between their hidden, overview and replay places, and decides by
 * `currentState` what the buttons do. The methods that show or hide set the state first and then
 * call `SlideTo`, which reads it for the back button. `OnFrame` does the moving, and switches the
 * object off once a slide to the hidden place has ended. An overview goes back to where it came
 * from: the pause screen or the replay.
 */
#include "ui/race/overview_ui_animation.h"

#include "core/game_manager.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/rect_transform.h"
#include "race/level_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/race/game_canvas.h"
#include "ui/race/pause_menu.h"
#include "ui/race/race_flow.h"

namespace kv {

namespace {

using Screens = VORLAN::AnalyticsVocabulary::ParameterScreenTypes;
using ShareSources = VORLAN::AnalyticsVocabulary::ParameterShareSourceTypes;

constexpr float kFreezeSmoothing = 0.1f;  ///< Of the time scale (real s).

}  // namespace

void OverviewUIAnimation::ShowOverviewFromPause() {
    currentState = state::PauseOverview;
    ShowOverview();
    RaceFlow::ReportScreen(Screens::overview_pause);
}

void OverviewUIAnimation::ShowOverviewFromReplay() {
    currentState = state::ReplayOverview;
    ShowOverview();
    RaceFlow::ReportScreen(Screens::overview_replay);
}

void OverviewUIAnimation::ShowOverview() {
    SlideTo(leftXPositions.y, rightXPositions.y);
}

void OverviewUIAnimation::ShowReplay() {
    currentState = state::Replay;
    SlideTo(leftXPositions.z, rightXPositions.z);
}

void OverviewUIAnimation::Hide() {
    currentState = state::Hidden;
    SlideTo(leftXPositions.x, rightXPositions.x);
}

// Starts from wherever the panels are now, so a slide that is interrupted turns round without a
// jump. It takes the full `animationDuration` even if little of the way is left.
void OverviewUIAnimation::SlideTo(float leftX, float rightX) {
    // Needed for hiding too: the object has to be active for `OnFrame` to carry the panels out.
    Owner().SetActive(true);
    BackButtonAnimation->SetOpen(currentState != state::Hidden);
    _time = animationDuration;
    GetFromRect();
    toLeft = {leftX, fromLeft.y};
    toRight = {rightX, fromRight.y};
    sliding = true;
}

void OverviewUIAnimation::GetFromRect() {
    fromLeft = left->anchoredPosition;
    fromRight = right->anchoredPosition;
}

void OverviewUIAnimation::OnFrame() {
    if (!sliding) return;
    // Real time, because the panels also move while the game is paused or frozen.
    _time -= Time::RealDelta();
    sliding = _time > 0.0f;
    // Turns the time left into progress from 0 to 1: with a duration of 0.3 s and 0.075 s left it
    // is 0.75, which the curve then shapes.
    const float way = animationCurve.Evaluate(InverseLerp(animationDuration, 0.0f, _time));
    // The last frame sets the exact target, whatever the frame's length or the curve's end value.
    left->anchoredPosition = sliding ? Lerp(fromLeft, toLeft, way) : toLeft;
    right->anchoredPosition = sliding ? Lerp(fromRight, toRight, way) : toRight;
    // The state is checked at the end of the slide, so panels that were called back while hiding
    // stay active.
    if (!sliding && currentState == state::Hidden) Owner().SetActive(false);
}

void OverviewUIAnimation::OnBackButtonPressed() {
    switch (currentState) {
        case state::PauseOverview:
            // Sets the state to `Hidden` at once, before the panels have moved.
            // `PauseMenu::Dismiss` relies on that: its next pass goes on to the screen beneath.
            Hide();
            gameCanvas->pauseMenu->CLoseOverview();
            break;
        case state::Replay:
            if (replay) {
                replay->CloseReplay();
                replay->ContinueReplayCarousel();
            }
            Hide();
            break;
        case state::ReplayOverview:
            ShowReplay();
            RaceFlow::StopOverview(*gameCanvas->levelManager);
            // Undoes the freeze of `ChangeOverviewState`, bringing the time scale back to 1.
            gameCanvas->levelManager->ExitSlomo(1.0f, kFreezeSmoothing);
            break;
        case state::Hidden: break;
    }
}

// False in `ReplayOverview` as well, so the camera buttons do nothing while the free camera looks
// at a frozen replay.
bool OverviewUIAnimation::IsReplaying() const {
    return replay && currentState == state::Replay;
}

void OverviewUIAnimation::Next() {
    if (IsReplaying()) replay->NextCamReplay();
}

void OverviewUIAnimation::Prev() {
    if (IsReplaying()) replay->PrevCamReplay();
}

void OverviewUIAnimation::ChangeOverviewState() {
    if (!IsReplaying()) return;
    // Changes the state, so that a second tap stops at the check above.
    ShowOverviewFromReplay();
    RaceFlow::StartOverview(*gameCanvas->levelManager);
    replay->PauseReplayCarousel();
    // A time scale of 0 holds the replay still while the free camera moves.
    gameCanvas->levelManager->EnterSlomo(0.0f, kFreezeSmoothing, /*useFade=*/false);
}

void OverviewUIAnimation::Share() {
    VORLAN::AnalyticsManager& analytics = *GameManager::Access->AnalyticsManager;
    switch (currentState) {
        case state::PauseOverview: analytics.OnShare(ShareSources::pause_overview); break;
        case state::Replay: analytics.OnShare(ShareSources::replay); break;
        case state::ReplayOverview: analytics.OnShare(ShareSources::replay_overview); break;
        case state::Hidden: break;
    }
}

}  // namespace kv
