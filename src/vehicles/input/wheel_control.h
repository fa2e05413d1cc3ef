#pragma once

#include "engine/input/virtual_input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kv {

class RectTransform;

/// The steering wheel on the screen. It turns with a finger that circles its middle, and springs back.
class WheelControl final : public Component, public PointerHandler {
public:
    Ref<RectTransform> wheelTR;                     ///< The picture that turns.
    float steeringWheelAngle = 0.0f;                ///< Degrees to the right.
    float steeringWheelMaximumsteerAngle = 270.0f;  ///< Degrees.
    float steeringWheelResetPosSpeed = 20.0f;       ///< Degrees a frame.

    /// The higher the sensitivity, the farther the wheel turns.
    void SetupAngle(float sensitivity);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    bool IsHeldBy(const PointerEvent& event) const { return wheelBeingHeld && event.id == finger; }
    /// From straight up to either side, 0..180.
    float AngleOf(Vec2 pixel) const;

    VirtualAxis* axis = nullptr;
    bool wheelBeingHeld = false;
    int finger = 0;
    Vec2 centerPoint;  ///< Pixels.
    float wheelPrevAngle = 0.0f;
    float input = 0.0f;  ///< What it last wrote to the axis.
};

}  // namespace kv
