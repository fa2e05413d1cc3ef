/*
 * Turns the drag of one finger into a steering angle, and each frame shows that angle and writes
 * it to the horizontal axis as a share of the maximum. The pointer handlers only change the angle
 * and the hold. While nothing holds the wheel, the frame step brings it back to 0.
 */
#include "vehicles/input/wheel_control.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace kv {
namespace {

constexpr float kDeadRadius = 20.0f;  // Pixels around the middle, where the angle would jump.

}  // namespace

void WheelControl::OnCreate() {
    axis = &VirtualInput::TakeAxis(VirtualInput::kHorizontal);
}

void WheelControl::SetupAngle(float sensitivity) {
    // Sensitivity 1 gives 120 degrees and 10 a frame; 4 gives 210 and 15.
    steeringWheelMaximumsteerAngle = 120.0f + 30.0f * (sensitivity - 1.0f);
    steeringWheelResetPosSpeed = 10.0f + 5.0f * (sensitivity - 1.0f) / 3.0f;
}

float WheelControl::AngleOf(Vec2 pixel) const {
    return Angle(kUp, Vec3(pixel - centerPoint, 0.0f));
}

void WheelControl::OnPointerDown(const PointerEvent& event) {
    wheelBeingHeld = true;
    finger = event.id;
    centerPoint = wheelTR->ScreenPosition();
    wheelPrevAngle = AngleOf(event.position);
}

void WheelControl::OnDrag(const PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    const float angle = AngleOf(event.position);
    if (glm::distance(event.position, centerPoint) >= kDeadRadius) {
        // The angle has no sign, so clockwise it grows on the right and shrinks on the left: 80 to
        // 90 on the right and 90 to 80 on the left both add 10.
        steeringWheelAngle += (angle - wheelPrevAngle) * (event.position.x > centerPoint.x ? 1.0f : -1.0f);
    }
    steeringWheelAngle = Clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    // Kept up to date in the dead middle too, or the wheel would jump when the finger leaves it.
    wheelPrevAngle = angle;
}

void WheelControl::OnPointerUp(const PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    // Comes before the release, as a drag is ignored once the wheel is let go.
    OnDrag(event);
    wheelBeingHeld = false;
}

void WheelControl::OnFrame() {
    if (!wheelBeingHeld) steeringWheelAngle = MoveTowards(steeringWheelAngle, 0.0f, steeringWheelResetPosSpeed);
    wheelTR->Owner().SetLocalRotation(Euler(0.0f, 0.0f, -steeringWheelAngle));
    axis->value = input = steeringWheelAngle / steeringWheelMaximumsteerAngle;
}

void WheelControl::OnDisable() {
    wheelBeingHeld = false;
    axis->value = input = steeringWheelAngle = 0.0f;
}

}  // namespace kv
