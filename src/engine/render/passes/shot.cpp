#include "engine/render/passes/shot.h"

#include "engine/render/light.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kFullSun = 1.45f;
/// The share of the shadow distance that lies between the eye and the middle of the shadowed ball.
constexpr float kShadowLead = 0.42f;
/// m. A room is small, and its shadows are seen from close by.
constexpr float kStudioShadowDistance = 20.0f;

}  // namespace

void Shot::Illuminate(const Environment& place, std::span<Light* const> all, float shadowDistance) {
    environment = place;
    lights = all;

    const auto isSun = [](const Light* light) { return light->type == Light::Type::Directional; };
    if (const auto found = std::find_if(all.rbegin(), all.rend(), isSun); found != all.rend()) {
        const Light& sun = **found;
        environment.sunDirection = sun.Owner().Forward();
        environment.sunColor = place.sunColor * sun.color;
        environment.sunIntensity *= sun.intensity;
        if (!sun.shadows) shadowDistance = 0.0f;
    }

    if (place.studio) shadowDistance = std::min(shadowDistance, kStudioShadowDistance);
    shadowCenter = view.pose.position + view.Forward() * (shadowDistance * kShadowLead);
    shadowRadius = shadowDistance * (1.0f - kShadowLead);
}

Vec3 Shot::SunLight() const {
    return LightOf(environment.sunColor) * (kFullSun * environment.sunIntensity * environment.exposure);
}

Vec3 Shot::SkyAmbient() const {
    return LightOf(environment.skyAmbient) * environment.exposure;
}

Vec3 Shot::GroundAmbient() const {
    return LightOf(environment.groundAmbient) * environment.exposure;
}

}  // namespace kv
