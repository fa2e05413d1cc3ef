#pragma once

#include <string>
#include <vector>

#include "engine/input/virtual_input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kv {

class CanvasGroup;
class RectTransform;

/// A rectangle that is pressed while any finger is on it, wherever that finger came down. So a thumb can slide from
/// one button to the next.
class TouchButton : public Component, public PointerHandler {
public:
    bool Pressed = false;
    Ref<CanvasGroup> pressedLook;  ///< Fades in while it is pressed. Optional.

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Ref<RectTransform> rectTransform;
};

/// Holds a virtual button, such as the handbrake.
class VirtualTouchButton final : public TouchButton {
public:
    std::string buttonName{VirtualInput::kJump};

private:
    void OnFrame() override;
    void OnDisable() override;
};

/// Adds its value to an axis, through the `AxisUpdate` above it.
class AxisTouchButton final : public TouchButton {
public:
    /// Before the combiner.
    static constexpr int kStepOrder = -2;

    std::string axisName{VirtualInput::kHorizontal};
    float axisValue = 1.0f;

    // Nothing reads these.
    float sensitivity = 2.0f;
    float input = 0.0f;

private:
    void OnEnable() override;
    void OnDisable() override;

    VirtualAxis* m_Axis = nullptr;
};

/// Ramps the buttons on and under its object up and down, and writes their sum to their axis.
class AxisUpdate final : public Component {
public:
    /// Before the car reads the axis.
    static constexpr int kStepOrder = -1;

    bool isHorizontalAxis = false;
    float sensitivity = 3.0f;  ///< Full presses a second.

    /// Collects the buttons that are shown. Without any, it leaves the axis to other widgets.
    void Setup();

private:
    void OnFrame() override;

    std::vector<Ref<AxisTouchButton>> Buttons;
    std::vector<float> inputs;  ///< 0..1 for each button.
    VirtualAxis* axis = nullptr;
    float input = 0.0f;
};

}  // namespace kv
