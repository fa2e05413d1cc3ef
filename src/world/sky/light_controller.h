#pragma once

#include "core/settings_events.h"
#include "engine/scene/component.h"

namespace kv {

class Light;

/// A scene light that follows the shadows option.
class LightController : public Component {
public:
    Ref<Light> light;

    void ChangeShadows(bool isOn);

    void OnEnable() override { Listen(SettingsEvents::ShadowsWasChanged, &LightController::ChangeShadows); }
};

/// Switches a light's shadows, and gives every shadow medium resolution and that reach in metres.
void SwitchShadows(Light& light, bool isOn, float distance);

}  // namespace kv
