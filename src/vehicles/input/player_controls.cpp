/*
 * Brings the touch panel and then the car in line with the settings. A settings event or a newly
 * found touch screen runs the full path through ApplyControls, while a layout that the panel has
 * just applied needs only the car updated.
 */
#include "vehicles/input/player_controls.h"

#include "core/game_manager.h"
#include "core/settings_events.h"
#include "engine/input/input.h"
#include "race/level_manager.h"
#include "ui/race/game_canvas.h"
#include "vehicles/input/custom_controller.h"
#include "vehicles/vehicle_manager.h"

namespace kv {
namespace {

bool ModeHasOwnControls() {
    const GameModes mode = GameManager::Access->settings.GameMode;
    return mode == GameModes::Drag || mode == GameModes::Bet;
}

}  // namespace

void PlayerControls::OnEnable() {
    const auto changed = [this](auto /*value*/) { ControlsWasChanged(); };
    Listen(SettingsEvents::TCSWasChanged, changed);
    Listen(SettingsEvents::ESPWasChanged, changed);
    Listen(SettingsEvents::ABSWasChanged, changed);
    Listen(SettingsEvents::ControlsChanged, changed);
    Listen(SettingsEvents::SensChanged, changed);
    // Must not lead to ApplyControls, which applies the layout and so raises this event again,
    // without end.
    Listen(CustomController::onControlChanged, [this](bool /*autoGas*/) { CustomControlsWasChanged(); });
    ControlsWasChanged();
}

void PlayerControls::OnFrame() {
    if (forTouchScreen == Input::HasTouchScreen()) return;
    // Noted here too, because Drag and Bet races never reach ApplyControls and would repeat this
    // every frame.
    forTouchScreen = Input::HasTouchScreen();
    ControlsWasChanged();
}

void PlayerControls::ControlsWasChanged() {
    if (!ModeHasOwnControls()) ApplyControls();
}

void PlayerControls::CustomControlsWasChanged() {
    if (!ModeHasOwnControls()) ApplyToCar();
}

void PlayerControls::ApplyControls() {
    forTouchScreen = Input::HasTouchScreen();
    customController->SetControlTypeInSettings();
    // Still needed when the scheme is Hardware, where the panel returns before setting the
    // sensitivity.
    customController->UpdateSens();
    ApplyToCar();
}

void PlayerControls::ApplyToCar() const {
    if (!gameCanvas || !gameCanvas->levelManager) return;
    if (const Ref<VehicleManager>& car = gameCanvas->levelManager->playerVehicle) car->ApplyVehicleControls();
}

}  // namespace kv
