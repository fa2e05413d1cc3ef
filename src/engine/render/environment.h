#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

/// The light, sky and air of a place. The defaults are a fine afternoon.
struct Environment {
    Vec3 sunDirection{0.5f, -0.62f, 0.6f};       ///< Where its light travels. A directional `Light` overrides it.
    Color sunColor = Color::Hex(0xFFF0D8);       ///< A directional `Light` multiplies colour and intensity.
    float sunIntensity = 1.0f;                   ///< At 1, level ground in the sun shows about its own colour.
    Color skyAmbient = Color::Hex(0x93ABD0);     ///< Falls on what faces up; the colour of shadows.
    Color groundAmbient = Color::Hex(0x77705F);  ///< Falls on what faces down.
    float exposure = 1.0f;

    // The sky and the haze show on the screen as given here.
    Color zenith = Color::Hex(0x2F74D6);
    Color horizon = Color::Hex(0xC4DDF2);  ///< Also the colour of the haze.
    Color ground = Color::Hex(0x4A4A44);   ///< What paint reflects from below the horizon.
    float hazeDistance = 900.0f;           ///< m at which haze hides half of a surface.

    float cloudCover = 0.45f;  ///< 0..1.
    Color cloudColor = kWhite;
    Vec2 cloudDrift{0.002f, 0.0007f};  ///< Of the cloud pattern's width, per second.
    bool sunDisc = true;

    /// Indoors: no clouds, and paint reflects long soft lamps overhead and around.
    bool studio = false;

    /// A dark showroom.
    static Environment Studio();
};

/// Gives the scene its environment; of several, the one enabled last. Without one the defaults hold.
class Sky : public Component {
public:
    Environment environment;

    Sky() = default;
    explicit Sky(const Environment& look) : environment(look) {}

    static const Environment& Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
