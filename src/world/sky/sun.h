#pragma once

#include <memory>

#include "core/settings_events.h"
#include "engine/scene/component.h"

namespace kv {

class Flare;
class Light;
class Sky;
struct Material;

/// A track's sun: its light, its disc in the sky and its flare.
class Sun : public Component {
public:
    enum class sunState { off, day, evening, night };

    /// The look of a flare.
    struct FlareAsset {
        float size = 1.0f;  ///< In heights of the screen.
    };

    Ref<Flare> sunFlare;
    FlareAsset day;
    Ref<Sky> sunSprite;  ///< The sky that draws the disc, in the light's colour.
    Ref<Light> sun;

    void SetupSun(float brightness, sunState state);
    /// Follows the shadows option.
    void LightsChanged(bool isOn);

    void OnEnable() override { Listen(SettingsEvents::ShadowsWasChanged, &Sun::LightsChanged); }
    void OnStart() override { SetupSun(1.0f, sunState::day); }

    // Nothing reads these.
    FlareAsset night;
    std::shared_ptr<Material> projectorMaterial;
};

}  // namespace kv
