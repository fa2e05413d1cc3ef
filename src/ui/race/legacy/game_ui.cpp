/*
 * Drives the older race canvas: start lights, trick and foul toasts, health bar, pause, and camera
 * and settings controls. `NewTrick` and `NewFoul` only store the latest values and start a routine
 * if none is running; a running one picks the values up on its next frame. The panels opened by
 * `PlayerIsReady` are toggles, and `RunSignals` closes the lights with the same toggle. `AwakeMe`
 * must run before the methods that use `gameManager`, such as `PlayerIsReady` and `Pause`.
 */
#include "ui/race/legacy/game_ui.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/settings_events.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "services/audio/audio_manager.h"
#include "services/legacy/purchase_button.h"
#include "ui/menus/legacy/main_panel.h"
#include "vehicles/input/custom_controller.h"
#include "vehicles/vehicle_manager.h"
#include "world/cameras/cam_follow.h"

namespace kv {

namespace {

// Game seconds.
constexpr float kLightInterval = 0.5f;
constexpr float kSignalsLinger = 0.25f;
constexpr float kToastTime = 1.0f;

// Shares of the remaining way in a second.
constexpr float kLightRate = 6.0f;
constexpr float kHealthRate = 3.0f;

constexpr float kFullHealth = 100.0f;
constexpr float kUnitsPerHealth = 2.7f;  ///< The bar slides right by this much for each point lost.
constexpr float kHealthOverhang = 10.0f;

// Smoothing times of the time scale (real s).
constexpr float kPauseSmoothing = 0.1f;
constexpr float kResumeSmoothing = 0.5f;

}  // namespace

void GameUI::AwakeMe() {
    gameManager = GameManager::Access;
    mainPanel->StartMe();
    // The loading object may be absent.
    if (gameManager->Loading) gameManager->Loading->SetActive(false);
}

void GameUI::OnEnable() {
    Listen(SettingsEvents::ControlsChanged, &GameUI::OnControlsChanged);
    Listen(SettingsEvents::SensChanged, &GameUI::OnControlsChanged);
    Listen(DoublePrizeButton->onPurchase, &GameUI::DoubleChampionshipPrize);
}

// Serves both events and ignores the value, since `ApplyControls` takes none. Drag and Bet are
// left out because the player does not steer in them.
void GameUI::OnControlsChanged(float /*value*/) {
    const GameModes mode = GameManager::Access->settings.GameMode;
    if (mode != GameModes::Drag && mode != GameModes::Bet) ApplyControls();
}

void GameUI::ToggleAfter(float seconds, const Ref<PanelTween>& tween) {
    // The lambda holds its own copy of the reference, so the caller may be hidden before the delay
    // ends.
    After(RealSeconds(seconds), [tween] { tween->OpenClose(); });
}

void GameUI::PlayerIsReady() {
    // Bet opens its own panel and none of the race's.
    if (gameManager->settings.GameMode == GameModes::Bet) return BetUI->Get<PanelTween>().OpenClose();
    Signals->OpenClose();
    PauseButton->OpenClose();
    Result->OpenClose();
}

// The lights overlap with the start. With three of them, they begin to turn at about 0.5, 1.0 and
// 1.5 seconds, the race starts at 1.5, just as the last one begins, and the panel leaves at 1.75.
Routine GameUI::RunSignals() {
    for (const Ref<Image>& light : GreenLights) {
        co_await Seconds(kLightInterval);
        StartRoutine(LightUp(light));
    }
    lm->StartRace();
    co_await Seconds(kSignalsLinger);
    Signals->OpenClose();
}

Routine GameUI::LightUp(Ref<Image> light) {
    for (float time = 0.0f; time < kLightInterval; time += Time::Delta()) {
        // Covers a share of the remaining way each frame: at 60 frames a second that is a tenth,
        // so after half a second about 4% of the difference is left.
        light->color = Lerp(light->color, green, kLightRate * Time::Delta());
        co_await NextFrame();
    }
}

bool GameUI::KeepsToast(float since) const {
    return Time::Now() - since < kToastTime && lm->game;
}

void GameUI::NewTrick(int /*trick*/, float points) {
    lastTrickTime = Time::Now();
    // `points` is a running total, and `lastTrickPoints` is the part that closed toasts have
    // shown. Totals of 100 and then 250 within one toast show +100 and then +250; a total of 300
    // after it has closed shows +50.
    currentTrickPoints = points - lastTrickPoints;
    if (!TrickUpdating && lm->game) StartRoutine(ShowTrick());
}

Routine GameUI::ShowTrick() {
    TrickUpdating = true;
    TrickNotif->Open();
    while (KeepsToast(lastTrickTime)) {
        TrickPointsText->SetText(fmt::format("+{}", RoundToInt(currentTrickPoints)));
        co_await NextFrame();
    }
    // Added only at the close, so that tricks within one toast sum up instead of each starting
    // from zero.
    lastTrickPoints += currentTrickPoints;
    TrickNotif->Close();
    TrickUpdating = false;
}

void GameUI::NewFoul(std::string points) {
    // A foul during an open toast renews its time and replaces its text; nothing is summed as it
    // is for tricks.
    lastFoulTime = Time::Now();
    currentFoulPoints = std::move(points);
    if (!FoulShowing && lm->game) StartRoutine(ShowFoul());
}

Routine GameUI::ShowFoul() {
    FoulShowing = true;
    FoulNotif->Open();
    while (KeepsToast(lastFoulTime)) {
        FoulPointsText->SetText(currentFoulPoints);
        co_await NextFrame();
    }
    FoulNotif->Close();
    FoulShowing = false;
}

void GameUI::ShowHealth() {
    vehicleHealth = kFullHealth;
    HealthImage->fillAmount = 1.0f;
    HealthImage->Owner().Parent()->Get<Image>().SetEnabled(true);
    // An earlier follower would move the same bar a second time each frame.
    healthBar.Stop();
    healthBar = StartRoutine(FollowHealth());
}

Routine GameUI::FollowHealth() {
    while (vehicleHealth > 0.0f) {
        RectTransform& bar = HealthImage->Transform();
        // At 60 health the shift is 2.7 * 40 = 108, so the offsets head for 108 and 118. Both
        // edges move by the same amount, which slides the bar instead of shrinking it.
        const float shift = kUnitsPerHealth * (kFullHealth - vehicleHealth);
        const float way = kHealthRate * Time::Delta();
        bar.SetOffsets(Lerp(bar.OffsetMin(), Vec2(shift, 0.0f), way),
                       Lerp(bar.OffsetMax(), Vec2(shift + kHealthOverhang, 0.0f), way));
        co_await NextFrame();
    }
}

void GameUI::SelectAnotherCarInBetMode(bool left) {
    lm->ChangeCamTo(left ? -1 : 1);
}

void GameUI::SetBetMoneyCount(int count) {
    lm->SetBetMoneyCount(count);
}

void GameUI::SetupResultIcon(GameModes gm) {
    resultIcon->sprite = resultIcons[gm == GameModes::Drift ? 0 : gm == GameModes::Gymkhana ? 1 : 2];
}

Sprite GameUI::GetSpriteForMode(GameModes mode) const {
    const int index = StageMode::Of(mode).menuSprite;
    // The marker for "no sprite" is caught first, as it is not an index to look up.
    return index == StageMode::kNoSprite ? Sprite() : gameModeSprites.at(index);
}

void GameUI::Pause(bool isOn) {
    if (!isOn) gameManager->SaveSettings();
    gameManager->Pause = isOn;
    gameManager->audioManager->TogglePauseSounds(!isOn);
    // The smoothing runs in real seconds: at a scale of 0, game time could not bring the scale
    // back.
    isOn ? lm->EnterSlomo(0.0f, kPauseSmoothing, /*useFade=*/false) : lm->ExitSlomo(1.0f, kResumeSmoothing);
}

CamFollow& GameUI::Rig() const {
    return *lm->sceneObjects->camFollow;
}

void GameUI::ToggleOverview(bool isOn) {
    CamFollow& rig = Rig();
    if (!isOn) return rig.GoBackFromOrbit();
    // Only a drag race starts with the rig on the car.
    if (!rig.car) {
        rig.AwakeMe(*lm);
        rig.StartFollow(lm->playerVehicle->Owner(), /*smooth=*/false);
    }
    // Starts the control at the camera's present angle, which is why the rig has to be set up
    // first.
    FOV->SetValue(rig.cam->fieldOfView);
    rig.GoOrgit();
}

void GameUI::ChangingFOV(bool on) {
    Rig().changingFOV = on;
}

void GameUI::SetFOV(float newFOV) {
    Rig().SetFOV(newFOV);
}

Routine GameUI::TakeScreenshot() {
    Canvas& canvas = *Owner().FindInParents<Canvas>();
    // The canvas is off so that it stays out of the picture. The capture is only requested here
    // and happens with the frame, so the canvas may return only after the frame ends.
    canvas.SetEnabled(false);
    Graphics::CaptureNextFrame(Texture::RenderTarget(Screen::Width(), Screen::Height()));
    co_await EndOfFrame();
    canvas.SetEnabled(true);
}

void GameUI::ApplyControls() {
    controller->SetControlTypeInSettings();
}

void GameUI::ChooseTimeOfDay(int i) {
    gameManager->settings.TimeOfDay = i;
}

void GameUI::SetGameDifficult(float d) {
    // The cast drops the fraction: 1.9 becomes 1.
    lm->SetDifficult(static_cast<int>(d));
}

}  // namespace kv
