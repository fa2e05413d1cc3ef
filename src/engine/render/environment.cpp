/*
 * Keeps the enabled skies in order of enabling; the last one's environment is current, or the
 * defaults when there are none.
 */
#include "engine/render/environment.h"

#include <vector>

#include "engine/base/app_local.h"

namespace kv {
namespace {

AppLocal<std::vector<Sky*>> skies;

}  // namespace

Environment Environment::Studio() {
    return {
        .sunDirection = {-0.25f, -0.9f, -0.3f},
        .sunColor = Color::Hex(0xFFF8F0),
        .sunIntensity = 0.8f,
        .skyAmbient = Color::Hex(0xB4BAC8),
        .groundAmbient = Color::Hex(0x70727A),
        .zenith = Color::Hex(0x0C0F16),
        .horizon = Color::Hex(0x2A3242),
        .ground = Color::Hex(0x16181E),
        .hazeDistance = 200.0f,
        .cloudCover = 0.0f,
        .sunDisc = false,
        .studio = true,
    };
}

const Environment& Sky::Current() {
    // Static because a reference to it is returned.
    static const Environment fallback;
    return skies->empty() ? fallback : skies->back()->environment;
}

void Sky::OnEnable() {
    skies->push_back(this);
}

void Sky::OnDisable() {
    // Keeps the others' order, so with A then B enabled, disabling B makes A current again.
    std::erase(*skies, this);
}

}  // namespace kv
