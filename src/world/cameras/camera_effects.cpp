#include "world/cameras/camera_effects.h"

#include "core/settings_events.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kSharpUpTo = 0.1f;  // Of the top speed.
constexpr float kPowerAtTopSpeed = 0.05f;
constexpr int kThickestSmoke = 2;

}  // namespace

void RadialBlurMy::OnCreate() {
    cam = Owner().Get<Camera>();
}

void RadialBlurMy::OnEnable() {
    // The shaders of the streaks are compiled in the first frame that draws them. The menus' warming up does that,
    // but not for a context made since, nor when nothing was drawn then; so the start of a race does it again,
    // under its own picture, rather than the first fast frame.
    Listen(Graphics::BeforeDraw, [this] {
        if (!warmed) warmed = Graphics::WarmEffects();
    });
}

void RadialBlurMy::OnLateFrame() {
    effectPower = BlurAmount <= kSharpUpTo ? 0.0f : BlurAmount * kPowerAtTopSpeed;
    cam->radialBlur = effectPower;
}

void RadialBlurMy::OnDisable() {
    if (cam) cam->radialBlur = 0.0f;
}

void FXAAController::OnEnable() {
    Listen(SettingsEvents::AntialiasingWasChanged, &FXAAController::ChangeEffectState);
    Listen(SettingsEvents::SmokeChanged, &FXAAController::ChangeCamDepth);
}

void FXAAController::ChangeEffectState(bool isOn) {
    cam->antialiasing = isOn;
}

void FXAAController::ChangeCamDepth(float val) {
    cam->depthTexture = RoundToInt(val) == kThickestSmoke;
}

}  // namespace kv
