/*
 * Puts the shadows option into effect. The flag belongs to one light, but reach and resolution are
 * shared graphics options, so the latest call decides them for all lights.
 */
#include "world/sky/light_controller.h"

#include "engine/render/graphics.h"
#include "engine/render/light.h"

namespace kv {
namespace {

constexpr float kShadowDistance = 20.0f;

}  // namespace

void LightController::ChangeShadows(bool isOn) {
    SwitchShadows(*light, isOn, kShadowDistance);
}

void SwitchShadows(Light& light, bool isOn, float distance) {
    light.shadows = isOn;
    Graphics::Options().shadowDistance = distance;
    Graphics::Options().shadowResolution = ShadowResolution::Medium;
}

}  // namespace kv
