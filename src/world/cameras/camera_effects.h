#pragma once

#include "engine/scene/component.h"

namespace kv {

class Camera;

/// Streaks the edges of its object's camera at speed.
class RadialBlurMy final : public Component {
public:
    /// After the follow camera, which writes `BlurAmount`.
    static constexpr int kStepOrder = 30;

    float BlurAmount = 0.0f;   ///< The car's speed over its top speed.
    float effectPower = 0.0f;  ///< The strength last given to the camera.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<Camera> cam;
    bool warmed = false;  ///< The streaks have been drawn once where no one sees them.
};

/// Keeps a camera's antialiasing and depth texture in step with the settings screen.
class FXAAController final : public Component {
public:
    Ref<Camera> cam;

    void ChangeEffectState(bool isOn);
    /// Only the thickest smoke needs the depth texture.
    void ChangeCamDepth(float val);

private:
    void OnEnable() override;
};

}  // namespace kv
