/*
 * Turns a finger's position into a deflection of -1 to 1 on one or two virtual axes. AwakeMe takes
 * the axes and SetupRange fixes the middle and the travel; after that pointer events change the
 * deflection, and OnFrame writes it out.
 */
#include "vehicles/input/simple_joystick.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace kv {
namespace {

constexpr float kAwakeSensitivity = 8.0f;
constexpr float kShortestRange = 1.0f;  // A stored layout may hold a zone of any size.

}  // namespace

void SimpleJoystick::AwakeMe() {
    sensitivity = kAwakeSensitivity;
    if (MovesAcross()) HorizintalAxis = &VirtualInput::TakeAxis(HorizontalAxisName);
    if (MovesUpright()) VerticalAxis = &VirtualInput::TakeAxis(VerticalAxisName);
}

void SimpleJoystick::SetupRange() {
    if (JoystickMoveAxis != ControlMovementDirection::Both) {
        // A zone 600 long gives (600 - 250) / 2 = 175 to either side. The lower bound keeps OnDrag
        // from dividing by zero.
        MovementRange = std::max((TouchZone->Length(MovesAcross() ? 0 : 1) - kZoneMargin) * 0.5f, kShortestRange);
    }
    const bool deflected = toHorizontal != 0.0f || toVertical != 0.0f;
    // While deflected, the stick is not at its middle, so the earlier middle is kept.
    if (!deflected) initialStickPosition = Stick->Transform().anchoredPosition;
    Recentre();
}

void SimpleJoystick::Hide(bool hidden) {
    JoystickBase->Owner().SetActive(!hidden);
    Stick->Owner().SetActive(!hidden);
}

void SimpleJoystick::OnDrag(const PointerEvent& event) {
    RectTransform& stick = Stick->Transform();
    stick.SetScreenPosition(event.position);
    const Vec2 freedom(MovesAcross() ? 1.0f : 0.0f, MovesUpright() ? 1.0f : 0.0f);
    const Vec2 reach = (stick.anchoredPosition - intermediateStickPosition) * freedom;
    const Vec2 deflection = ClampLength(reach, MovementRange);
    // With a range of 175 and a reach of 200, the middle moves on by the 25 left over.
    if (MoveBase && SnapsToFinger) intermediateStickPosition += reach - deflection;

    stick.anchoredPosition = intermediateStickPosition + deflection;
    toHorizontal = Clamp(deflection.x / MovementRange, -1.0f, 1.0f);
    toVertical = Clamp(deflection.y / MovementRange, -1.0f, 1.0f);
}

void SimpleJoystick::Recentre() {
    if (Stick) Stick->Transform().anchoredPosition = intermediateStickPosition = initialStickPosition;
    toHorizontal = toVertical = 0.0f;
}

void SimpleJoystick::WriteAxes() {
    if (HorizintalAxis) HorizintalAxis->value = toHorizontal;
    if (VerticalAxis) VerticalAxis->value = toVertical;
}

void SimpleJoystick::OnFrame() {
    // Also recentres the stick if no pointer-up arrived.
    if (Input::Touches().empty()) Recentre();
    WriteAxes();
}

void SimpleJoystick::OnDisable() {
    Recentre();
    // OnFrame no longer runs once disabled, so the axis would keep its last value.
    WriteAxes();
}

}  // namespace kv
