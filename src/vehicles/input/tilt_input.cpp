/*
 * Steers from the accelerometer each frame, either by writing the sideways pull times the
 * sensitivity to the horizontal axis, or by turning the tilt angle into a mouse coordinate.
 */
#include "vehicles/input/tilt_input.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace kv {

Vec3 GyroInput::GetGyroInput() {
    return Input::Acceleration();
}

void MyTiltInput::SetupAngle(float sensitivity) {
    sens = sensitivity;
    fullTiltAngle = kFullTiltAngle;
}

void MyTiltInput::OnEnable() {
    m_SteerAxis = &VirtualInput::TakeAxis(VirtualInput::kHorizontal);
}

void MyTiltInput::OnDisable() {
    m_SteerAxis->value = 0.0f;
}

void MyTiltInput::OnFrame() {
    gyroInput = GyroInput::GetGyroInput();
    const float pull = tiltAroundAxis == AxisOptions::ForwardAxis ? gyroInput.x : gyroInput.z;
    // A zero reading means no sensor and counts as level, without the centre offset.
    angle = gyroInput == Vec3(0.0f) ? 0.0f : std::atan2(pull, -gyroInput.y) * kRadToDeg + centreAngleOffset;
    // With a full tilt of 35 degrees, 17.5 gives 2 * 0.75 - 1 = 0.5.
    axisValue = 2.0f * InverseLerp(-fullTiltAngle, fullTiltAngle, angle) - 1.0f;

    using enum AxisMapping::MappingType;
    if (mapping.type == NamedAxis) {
        m_SteerAxis->value = Input::Acceleration().x * sens;
    } else {
        const int coordinate = static_cast<int>(mapping.type) - static_cast<int>(MousePositionX);
        VirtualInput::MousePosition()[coordinate] = axisValue * static_cast<float>(Screen::Width());
    }
}

}  // namespace kv
