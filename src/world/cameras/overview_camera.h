#pragma once

#include "engine/scene/component.h"
#include "world/cameras/touch_orbit.h"

namespace kv {

class Camera;

/// The camera that the player turns round the car from the pause and finish screens.
class OverviewCamera final : public Component {
public:
    Ref<kv::Camera> Camera;  ///< On a child, and disabled until it takes over.
    Ref<Object> Target;
    TouchOrbit orbit;
    float startPitch = 0.0f;  ///< How far it looks down at first, beyond the car's own pitch (degrees).

    /// Takes over from `oldCamera`, starting at its view.
    void StartOverviewCamera(kv::Camera& oldCamera, Object& target);
    void StopOverviewCamera();
    bool IsActive() const { return _isActive; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    bool _isActive = false;
    Ref<kv::Camera> _oldCamera;
};

}  // namespace kv
