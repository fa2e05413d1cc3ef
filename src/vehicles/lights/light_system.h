#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class Flare;
class RaceControl;
struct Material;

/// A car's lamps: the flares of the head and brake lights, and the glow of the lenses at the back.
class LightSystem final : public Component {
public:
    /// A lens whose material lights up.
    struct Lens {
        std::shared_ptr<Material> material;
        Color off;
        Color on;

        void Glow(float share) const;
    };

    /// Switches everything on. In the garage the flares follow the angle to the main camera.
    void Setup(bool inGarage);
    void Setup(Ref<RaceControl> manager) { _lm = std::move(manager); }
    void SwitchFrontFlares(bool on);
    void GetInput(bool braking);
    void ShowReversing(bool reversing) const { reverseLens.Glow(reversing ? 1.0f : 0.0f); }
    /// For the older cameras' views 0 to 4.
    void SetupFlares(int viewMode, Ref<Object> camera);

    // The brightest that a flare gets: x in views 0 and 1, y in 2 and 3, z in 4.
    Vec3 BreakBrightness{0.5f, 0.1f, 0.15f};
    Vec3 FrontBrightness{0.5f, 0.1f, 0.15f};
    std::vector<Ref<Flare>> Front;
    std::vector<Ref<Flare>> Back;
    Ref<Component> projector;  ///< Casts the soft shade under the car.
    Lens brakeLens;
    Lens reverseLens;

private:
    void OnEnable() override;
    /// Brings the lamps up to date for the frame about to be drawn; nothing else looks at them.
    void Show();
    void RefreshFlares(float realDelta);
    /// `direction` is 1 for a lamp that shines forwards, -1 for one that shines back.
    void CheckLensFlare(Flare& flare, float brightness, float direction) const;

    Ref<RaceControl> _lm;
    Ref<Object> cam;            ///< The viewer; none in a race.
    int refreshRate = 60;       ///< Per second.
    float refreshTimer = 0.0f;  ///< Real seconds.
    float toBrighnessBack = 0.2f;
    float currentBrighnessBack = 0.0f;
    float maxBrightnessBack = 1.0f;
    float maxBrightnessFront = 0.1f;
    float tempRef = 0.0f;      ///< How fast `currentBrighnessBack` is changing.
    double shownAt = 0.0;      ///< The game's time when the lamps were last brought up to date.
    double realShownAt = 0.0;  ///< And the real time.
};

}  // namespace kv
