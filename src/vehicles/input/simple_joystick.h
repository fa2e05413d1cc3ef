#pragma once

#include <string>

#include "engine/input/virtual_input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kv {

class Image;
class RectTransform;

/// A stick that follows a finger and springs back. Held to one direction, it is a slider.
class SimpleJoystick final : public Component, public PointerHandler {
public:
    enum class ControlMovementDirection { Horizontal = 1, Vertical, Both };

    /// The part of a slider's touch zone that lies beyond the stick's travel, in canvas units.
    static constexpr float kZoneMargin = 250.0f;

    ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
    float MovementRange = 50.0f;  ///< To either side, in canvas units.
    std::string HorizontalAxisName{VirtualInput::kHorizontal};
    std::string VerticalAxisName{VirtualInput::kVertical};
    bool MoveBase = true;  ///< With both of these, a finger beyond the range drags the middle along.
    bool SnapsToFinger = false;
    Ref<Image> JoystickBase;
    Ref<Image> Stick;
    Ref<RectTransform> TouchZone;

    /// Takes its axes.
    void AwakeMe();
    /// Fits a slider's range to its touch zone, and takes the stick's place as its middle.
    void SetupRange();
    void Hide(bool hidden);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Recentre(); }

    // Nothing reads these.
    float sensitivity = 3.0f;
    bool HideOnRelease = false;

private:
    void OnFrame() override;
    void OnDisable() override;

    bool MovesAcross() const { return JoystickMoveAxis != ControlMovementDirection::Vertical; }
    bool MovesUpright() const { return JoystickMoveAxis != ControlMovementDirection::Horizontal; }
    void Recentre();
    void WriteAxes();

    VirtualAxis* HorizintalAxis = nullptr;
    VirtualAxis* VerticalAxis = nullptr;
    Vec2 initialStickPosition;
    Vec2 intermediateStickPosition;  ///< From which the stick's deflection counts.
    float toHorizontal = 0.0f;
    float toVertical = 0.0f;
};

}  // namespace kv
