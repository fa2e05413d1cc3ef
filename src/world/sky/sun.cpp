/*
 * Sets the sun's light, disc and flare together from one state, and applies the shadows option to
 * the same light with a reach of 100 m.
 */
#include "world/sky/sun.h"

#include "engine/render/environment.h"
#include "engine/render/flare.h"
#include "engine/render/light.h"
#include "world/sky/light_controller.h"

namespace kv {
namespace {

constexpr float kDayFlare = 0.25f;
constexpr float kEveningFlare = 0.2f;
constexpr Color kEveningColor{0.85f, 0.85f, 0.75f, 1.0f};
constexpr float kShadowDistance = 100.0f;

}  // namespace

void Sun::SetupSun(float brightness, sunState state) {
    const bool shines = state == sunState::day || state == sunState::evening;
    sun->intensity = brightness;
    sunSprite->environment.sunDisc = shines;
    sunFlare->SetEnabled(shines);
    // The brightness is already applied at this point; the light's colour and the flare's size
    // keep their last values until the sun shines again.
    if (!shines) {
        sunFlare->brightness = 0.0f;
        return;
    }
    sunFlare->size = day.size;
    sunFlare->brightness = state == sunState::day ? kDayFlare : kEveningFlare;
    sun->color = sunFlare->color = state == sunState::day ? kWhite : kEveningColor;
}

void Sun::LightsChanged(bool isOn) {
    SwitchShadows(*sun, isOn, kShadowDistance);
}

}  // namespace kv
