#pragma once

#include <cstdint>
#include <span>

#include "engine/render/draw_queue.h"
#include "engine/render/environment.h"

namespace kv {

class Drawable;
class Light;

/// Everything that one picture of a scene is made from.
struct Shot {
    View view;
    std::span<Drawable* const> drawables;
    std::span<Light* const> lights;
    std::uint32_t layerMask = ~0u;
    Environment environment;  ///< With the sun's `Light` worked in.

    Camera::Background background = Camera::Background::Sky;
    Color backgroundColor;

    /// Shadows fall within this ball; none when its radius is 0.
    Vec3 shadowCenter;
    float shadowRadius = 0.0f;
    int shadowMapSize = 0;
    bool softShadows = false;  ///< Three lookups of the shadow map for each pixel rather than one.
    bool softParticles = false;
    bool reflections = true;
    /// Frames of a camera, which go on in the same scene: each may also give the driver a shader that the scene is
    /// likely to need soon (see `Renderer::DrawStandIn`).
    bool warmsAhead = false;

    /// Takes the place's light, and lets the last directional light steer the sun and allow shadows.
    void Illuminate(const Environment& place, std::span<Light* const> all, float shadowDistance);

    Vec3 ToSun() const { return -UnitNormal(environment.sunDirection); }
    Vec3 SunLight() const;
    Vec3 SkyAmbient() const;
    Vec3 GroundAmbient() const;
};

inline Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

/// The amount of light that shows as this colour.
inline Vec3 LightOf(const Color& color) {
    return Rgb(color) * Rgb(color);
}

}  // namespace kv
