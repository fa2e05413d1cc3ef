#pragma once

#include "engine/storage/record.h"

namespace kv {

class RectTransform;

/// One layout of the touch controls: which widgets drive the car, and where they lie.
struct ControllerPositions {
    // Saves hold these by number.
    enum class GasType { Auto, Button, Slider };
    enum class TurnType { Wheel, Button, Slider, Tilt };
    enum class BrakeType { Button, Slider };
    enum class HandbrakeType { Button, AsBrake, Off, Auto };

    /// A widget's middle and size, in canvas units. Steering widgets count from the panel's lower left corner, the
    /// others from its lower right.
    struct ButtonInfo {
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;
        float h = 0.0f;

        static ButtonInfo Of(const RectTransform& widget);
        void SetupPositions(RectTransform& widget) const;

        KV_FIELDS(x, y, w, h)
    };

    GasType gasType = GasType::Auto;
    TurnType turnType = TurnType::Wheel;
    BrakeType brakeType = BrakeType::Button;
    HandbrakeType handbrakeType = HandbrakeType::Button;
    ButtonInfo Handbrake, Brake, Gas, Left, Right, Horizontal, Vertical, Wheel;

    // The built-in layouts. Two of them span the panel, and so need its width.
    static ControllerPositions Basic();
    static ControllerPositions Comfort(float panelWidth);
    static ControllerPositions Pro();
    static ControllerPositions Sliders();
    static ControllerPositions Hard(float panelWidth);

    KV_FIELDS(gasType, turnType, brakeType, handbrakeType, Handbrake, Brake, Gas, Left, Right, Horizontal, Vertical,
              Wheel)
};

}  // namespace kv
