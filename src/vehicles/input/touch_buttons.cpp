/*
 * Polls the touches each frame to find which buttons are held, then feeds that to virtual buttons
 * or axes. An axis button only reports its state: AxisUpdate gathers the buttons of one axis,
 * eases each towards pressed or released, and writes their weighted sum.
 */
#include "vehicles/input/touch_buttons.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/control.h"

namespace kv {
namespace {

constexpr float kLookFadeRate = 14.0f;  // Per real second.

}  // namespace

void TouchButton::OnEnable() {
    rectTransform = RectTransform::Of(Owner());
}

void TouchButton::OnFrame() {
    Pressed = false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsDown() && rectTransform->ContainsScreenPoint(touch.position)) Pressed = true;
    }
    // A finger on another screen, over a button that has faded out, is not meant for it.
    if (const Control* control = Pressed ? Owner().Find<Control>() : nullptr) Pressed = control->IsInteractable();
    if (pressedLook) {
        // Real time lets the highlight fade even when game time is slowed.
        pressedLook->alpha = MoveTowards(pressedLook->alpha, Pressed ? 1.0f : 0.0f, kLookFadeRate * Time::RealDelta());
    }
}

void TouchButton::OnDisable() {
    Pressed = false;
    if (pressedLook) pressedLook->alpha = 0.0f;
}

void VirtualTouchButton::OnFrame() {
    const bool before = Pressed;
    TouchButton::OnFrame();
    // Tells only of changes, so a held button is set once.
    if (Pressed != before) VirtualInput::SetButton(buttonName, Pressed);
}

void VirtualTouchButton::OnDisable() {
    // Comes before the base call, which clears Pressed and would leave the virtual button held.
    if (Pressed) VirtualInput::SetButton(buttonName, false);
    TouchButton::OnDisable();
}

void AxisTouchButton::OnEnable() {
    TouchButton::OnEnable();
    m_Axis = &VirtualInput::TakeAxis(axisName);
}

void AxisTouchButton::OnDisable() {
    TouchButton::OnDisable();
    m_Axis->value = input = 0.0f;
}

void AxisUpdate::Setup() {
    const std::string_view name = isHorizontalAxis ? VirtualInput::kHorizontal : VirtualInput::kVertical;
    Buttons.clear();
    for (AxisTouchButton* button : Owner().FindAllInChildren<AxisTouchButton>()) {
        // Hidden buttons are left out, so Setup must run again after the layout shows or hides
        // any.
        if (button->axisName == name && button->Owner().IsActiveSelf()) Buttons.emplace_back(button);
    }
    inputs.assign(Buttons.size(), 0.0f);
    // Without buttons no axis is taken and OnFrame writes nothing, leaving it to a slider, wheel
    // or tilt.
    if (!Buttons.empty()) axis = &VirtualInput::TakeAxis(name);
    if (axis) axis->value = 0.0f;
}

void AxisUpdate::OnFrame() {
    if (Buttons.empty()) return;
    input = 0.0f;
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        // At a sensitivity of 5 and frames of 0.02 s, each step is 0.1, so a full press takes ten
        // frames.
        inputs[i] = MoveTowards(inputs[i], Buttons[i]->Pressed ? 1.0f : 0.0f, sensitivity * Time::Delta());
        input += inputs[i] * Buttons[i]->axisValue;
    }
    axis->value = input;
}

}  // namespace kv
