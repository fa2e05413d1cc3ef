/*
 * Runs the race HUD: speed, place and result texts, slow motion, and the drift and foul toasts.
 * Showing a toast opens the shared panel and starts tracking; OnFrame then times the toasts and
 * follows the drift multiplier until none is left, and closes the panel a frame later. That
 * closing also fixes the drift count from which the next gains are measured. Slow motion runs as a
 * routine that watches its own time budget, the car's speed and the pause.
 */
#include "ui/race/game_process_ui.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "core/settings_events.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "race/game_mode.h"
#include "race/level_manager.h"
#include "ui/race/game_canvas.h"
#include "ui/race/game_process_status.h"
#include "ui/widgets/fade_animation.h"
#include "ui/widgets/screen_fade_animation.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

namespace {

constexpr float kToastTime = 2.0f;          ///< Real s.
constexpr float kMultiplierRefresh = 1.0f;  ///< Game s.
constexpr float kBarSmoothing = 0.2f;       ///< Game s.
constexpr float kLeastShownMultiplier = 1.0f;
constexpr float kMostShownMultiplier = 5.0f;

constexpr float kSlomoScale = 0.4f;
constexpr float kSlomoEntry = 0.25f;       ///< Smoothing time (real s).
constexpr float kSlomoExit = 0.5f;         ///< Smoothing time (real s).
constexpr float kSlomoBudget = 5.0f;       ///< Real s.
constexpr float kSlomoLeastSpeed = 35.0f;  ///< km/h.

}  // namespace

void GameProcessUI::Init() {
    // Init sets the starting state of the speedometer and slow-motion button; later changes arrive
    // through the listeners added in OnEnable.
    _raceInfo = GameManager::Access->RaceInfo;
    _isChampionship = GameManager::Access->settings.isChampionshipMode();
    ShowSpeedometer(GameManager::Access->GameSettings.WorldSpeed);
    OfferSlomo(GameManager::Access->GameSettings.Slomo);
    animation->OpenClose();
}

void GameProcessUI::OpenPause() {
    gameCanvas->ChangePauseState(true);
}

void GameProcessUI::GoSlomo() {
    // A tap during slow motion is ignored and doesn't renew the budget.
    if (slomoWatch.IsRunning()) return;
    gameCanvas->levelManager->EnterSlomo(kSlomoScale, kSlomoEntry, /*useFade=*/true);
    slomoWatch = StartRoutine(WatchSlomo());
}

Routine GameProcessUI::WatchSlomo() {
    // The budget is spent in real time, so the slowed clock doesn't stretch it. Slow motion ends
    // after about five real seconds, or sooner once the car is at 35 km/h or below; a car that is
    // already that slow gets none.
    for (float budget = kSlomoBudget; budget > 0.0f && PlayerCar().vehicle->speed > kSlomoLeastSpeed;) {
        budget -= Time::RealDelta();
        co_await NextFrame();
        // Resuming from a pause ends slow motion by itself.
        if (GameManager::Access->Pause) co_return;
    }
    gameCanvas->levelManager->ExitSlomo(1.0f, kSlomoExit);
}

void GameProcessUI::UpdateSpeedText(int currentSpeed) {
    speed->SetText(std::to_string(currentSpeed));
}

void GameProcessUI::UpdateResultText(std::string text) {
    currentResult->SetText(std::move(text));
}

void GameProcessUI::UpdatePlaceText(int playerPosition) {
    // Positions count from zero, so the leader's 0 is shown as 1.
    if (livePlace) livePlace->SetText(fmt::format("# {}", playerPosition + 1));
}

void GameProcessUI::UpdateTargetText(int playerPosition, const std::string& raceResult) {
    ProcessStatus->SetCurrentPlace(playerPosition, raceResult, _isChampionship);
}

void GameProcessUI::ShowDriftNotification(int driftCount, float driftMultiplyer) {
    // The gain is measured from the count at which the panel last closed, so it grows while the
    // panel stays open. With 300 then, a count of 450 shows +150 and a following 500 shows +200.
    Notify(driftNotification, fmt::format("+{}", driftCount - lastDriftCount));
    ShowMultiplier(driftMultiplyer);
    tempDriftCount = driftCount;
}

void GameProcessUI::ShowFoulNotification(std::string text) {
    Notify(foulNotification, std::move(text));
}

void GameProcessUI::EndFoulNotification() {
    // The toast is not hidden here: with no time left, the next TimeNotifications fades it out
    // like an expired one.
    foulNotification.notificationTime = 0.0f;
}

void GameProcessUI::Notify(NotificationUI& toast, std::string text) {
    notificationsAnimation->Open();
    // A toast already on show keeps its animation and gets only new text and a fresh two seconds.
    if (!toast.notificationAnimation->activeState) toast.notificationAnimation->ChangeState(true);
    toast.notificationText->SetText(std::move(text));
    toast.notificationTime = kToastTime;
    trackingNotifications = true;
}

void GameProcessUI::ShowMultiplier(float multiplier) {
    // Maps the multiplier to a scale from 1 to 5: zero shows as 1, half of kFullMultiplier as 3,
    // and kFullMultiplier or more as 5.
    const float shown =
        MyMath::ClampedRemap(multiplier, 0.0f, kFullMultiplier, kLeastShownMultiplier, kMostShownMultiplier);
    driftMultiplyerText->SetText("X" + MyMath::floatPointCount(shown, 1));
}

void GameProcessUI::ShowSpeedometer(bool shown) {
    if (speedometer) speedometer->SetActive(shown);
}

void GameProcessUI::OfferSlomo(bool offered) {
    if (slomoButton) slomoButton->SetActive(offered);
}

void GameProcessUI::OnEnable() {
    Listen(SettingsEvents::SlomoWasChanged, &GameProcessUI::OfferSlomo);
    Listen(SettingsEvents::SpeedometerWasChanged, &GameProcessUI::ShowSpeedometer);
}

void GameProcessUI::OnFrame() {
    if (trackingNotifications) {
        FollowMultiplier();
        TimeNotifications();
    } else if (notificationsAnimation->IsOpen()) {
        // The series of drifts is over, so its last count becomes the base for the next one. Doing
        // this while toasts are still up would make the shown gain start again.
        lastDriftCount = tempDriftCount;
        notificationsAnimation->Close();
    }
}

void GameProcessUI::FollowMultiplier() {
    toDriftM = PlayerCar().driftMultiplyer * VehicleManager::kPointsPerDriftCount;
    // The text changes at most about once per game second to stay readable, while the bar moves in
    // each tracked frame.
    if (Time::Now() - lastDriftNotifTime > kMultiplierRefresh) {
        ShowMultiplier(toDriftM);
        lastDriftNotifTime = Time::Now();
    }
    Slider& bar = *DriftMultiplyerSlider;
    // `_m` carries the smoothing speed from frame to frame, so it must not be reset or shared with
    // another value. The silent setter moves the bar without notifying its listeners.
    bar.SetValueSilently(SmoothDamp(bar.Value(), toDriftM, _m, kBarSmoothing, Time::Delta()));
}

void GameProcessUI::TimeNotifications() {
    _openedNotificationsCount = 0;
    for (NotificationUI* toast : allNotifications) {
        FadeAnimation& fade = *toast->notificationAnimation;
        if (!fade.activeState) continue;
        // Real time, so slow motion doesn't keep a toast up for longer.
        toast->notificationTime -= Time::RealDelta();
        if (toast->notificationTime > 0.0f) {
            ++_openedNotificationsCount;
        } else {
            fade.ChangeState(false);
        }
    }
    // Tracking stops when the last toast has expired, which lets the next OnFrame close the panel.
    trackingNotifications = _openedNotificationsCount > 0;
}

VehicleManager& GameProcessUI::PlayerCar() const {
    // Looked up on each call through the level manager, so the current game mode and its player
    // car must exist before slow motion or a toast starts.
    return *gameCanvas->levelManager->CurrentGameMode->PlayerCar;
}

}  // namespace kv
