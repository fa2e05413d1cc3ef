#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

// Steady motion for scenery, in the object's own axes and in game time.

namespace kv {

class SunControl : public Component {
public:
    float sunRotationSpeed_x = 0.0f;  ///< Degrees a second.
    float sunRotationSpeed_y = 0.0f;

    void OnFrame() override;
};

class CloudsControl : public Component {
public:
    float cloudsMoveSpeed_x = 0.0f;  ///< m/s.
    float cloudsMoveSpeed_z = 0.0f;

    void OnFrame() override;
};

class PivotRotation2 : public Component {
public:
    Vec3 rotationAxis = kUp;
    float rotationSpeed = 1.0f;  ///< Degrees a second.

    void OnFrame() override;
};

}  // namespace kv
