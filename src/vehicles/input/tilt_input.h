#pragma once

#include <string>

#include "engine/input/virtual_input.h"
#include "engine/scene/component.h"

namespace kv {

/// The direction of gravity along the screen, in g; zero without a sensor.
namespace GyroInput {

Vec3 GetGyroInput();
/// The tilt *about* z: the sideways pull.
inline float GetGyroInputZ() {
    return GetGyroInput().x;
}
inline float GetGyroInputX() {
    return GetGyroInput().z;
}

}  // namespace GyroInput

/// Steers by tilting the device.
class MyTiltInput final : public Component {
public:
    enum class AxisOptions { ForwardAxis, SidewaysAxis };

    struct AxisMapping {
        enum class MappingType { NamedAxis, MousePositionX, MousePositionY, MousePositionZ };

        MappingType type = MappingType::NamedAxis;
        std::string axisName;  ///< Nothing reads it: the named axis is always "Horizontal".
    };

    static constexpr float kFullTiltAngle = 35.0f;

    AxisMapping mapping;
    float sens = 1.0f;  ///< Steering for a sideways pull of 1 g.

    // These shape only the mappings to the mouse position.
    AxisOptions tiltAroundAxis = AxisOptions::ForwardAxis;
    float fullTiltAngle = kFullTiltAngle;  ///< Degrees.
    float centreAngleOffset = 0.0f;        ///< Degrees.

    void SetupAngle(float sensitivity);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    VirtualAxis* m_SteerAxis = nullptr;
    Vec3 gyroInput;
    float angle = 0.0f;      ///< Degrees.
    float axisValue = 0.0f;  ///< -1..1.
};

}  // namespace kv
