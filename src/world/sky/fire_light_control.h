#pragma once

#include "engine/scene/component.h"

namespace kv {

class Light;

/// Makes the light on its object flicker like a fire.
class FireLightControl : public Component {
public:
    Ref<Light> fireLight;
    float minIntensity = 1.5f;
    float maxIntensity = 2.5f;
    float randomValue = 0.0f;  ///< This light's own row of the noise.

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kv
