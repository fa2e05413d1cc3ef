/*
 * Turns the settings screen's choices into changes of the current record, and lets the player drag
 * widgets about. Choices of gas and brake go through ChooseGasType or ChooseBrakeType, which keep
 * the two consistent and then refresh the toggles. Dragging moves only the widget; its new place
 * reaches the record when GetPositions runs, as it does on saving.
 */
#include <array>

#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/ui/toggle.h"
#include "vehicles/input/custom_controller.h"

namespace kv {
namespace {

/// The toggles are in the order of the enumeration.
template <class Choice>
void SwitchOn(Choice choice, std::initializer_list<Toggle*> toggles) {
    const auto index = static_cast<std::size_t>(choice);
    // A number past the list, which a stored layout may hold, switches nothing on.
    if (index < toggles.size()) toggles.begin()[index]->SetOnSilently(true);
}

/// The finger that has been down longest.
const Touch* PrimaryPointer() {
    const auto touches = Input::Touches();
    // Only the first touch counts: once it is no longer down the result is null, even if another
    // finger is.
    return !touches.empty() && touches.front().IsDown() ? &touches.front() : nullptr;
}

}  // namespace

void CustomController::ShowChoices() {
    // The order is that of the enumeration, not of the fields: gasAuto comes first because Auto is
    // 0.
    SwitchOn(cp->gasType, {gasAuto.Get(), gasButton.Get(), gasSlider.Get()});
    SwitchOn(cp->turnType, {turnWheel.Get(), turnButton.Get(), turnSlider.Get(), turnTilt.Get()});
    SwitchOn(cp->brakeType, {brakeButton.Get(), brakeSlider.Get()});
    SwitchOn(cp->handbrakeType,
             {handbrakeButton.Get(), handbrakeAsBrake.Get(), handBrakeOff.Get(), handBrakeAuto.Get()});
}

void CustomController::ChoosePreset(int i) {
    // Afresh: editing changes the very record that was chosen.
    SetupPresets();
    // Must match the order of Preset, so 2 gives Pro. It copies the pointers, hence the presets
    // are rebuilt first.
    const std::array presets = {Hard, Sliders, Pro, Comfort, Basic};
    // An index out of range keeps the current layout, but placing it again still undoes drags that
    // were not saved.
    if (HasIndex(presets, i)) cp = presets[i];
    SetPositions();
}

void CustomController::ChooseGasType(GasType type) {
    cp->gasType = type;
    cp->brakeType = type == GasType::Slider ? BrakeType::Slider : BrakeType::Button;
    ShowChoices();
}

void CustomController::ChooseBrakeType(BrakeType type) {
    cp->brakeType = type;
    if (type == BrakeType::Slider) {
        cp->gasType = GasType::Slider;
    } else if (cp->gasType == GasType::Slider) {
        // Leaving the slider takes the gas to its button; automatic gas is left alone.
        cp->gasType = GasType::Button;
    }
    ShowChoices();
}

void CustomController::ChooseAutoGas(bool use) {
    // A call with false changes nothing; the same goes for the five methods below.
    if (use) ChooseGasType(GasType::Auto);
}

void CustomController::ChooseButtonGas(bool use) {
    if (use) ChooseGasType(GasType::Button);
}

void CustomController::ChooseSliderGas(bool use) {
    if (use) ChooseGasType(GasType::Slider);
}

void CustomController::ChooseButtonBrake(bool use) {
    if (use) ChooseBrakeType(BrakeType::Button);
}

void CustomController::ChooseSliderBrake(bool use) {
    if (use) ChooseBrakeType(BrakeType::Slider);
}

void CustomController::ChooseAutoHandbrake(bool use) {
    if (use) ChooseHandBrakeType(HandbrakeType::Auto);
}

void CustomController::StartDrag(RectTransform& widget) {
    // A second finger cannot take over a running drag.
    if (dragging.IsRunning()) return;
    current = widget;
    dragging = StartRoutine(Dragging());
}

Routine CustomController::Dragging() {
    if (!PrimaryPointer()) co_return;
    const int finger = PrimaryPointer()->id;
    // Keeps the widget from jumping to the finger: grabbed at 520 with its own position at 500, it
    // is at 580 when the finger reaches 600.
    const Vec2 offset = current->ScreenPosition() - PrimaryPointer()->position;
    while (PrimaryPointer() && PrimaryPointer()->id == finger) {
        current->SetScreenPosition(PrimaryPointer()->position + offset);
        // A pedal may cross the middle of the screen on the way, which moves its picture to the
        // other edge.
        if (current == Gas || current == Rear || current == Handbrake) ConfigureAnchore(*current);
        co_await NextFrame();
    }
}

}  // namespace kv
