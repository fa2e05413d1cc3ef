/*
 * Moves the light between its two intensities by noise read over time: with the default limits, a
 * value of 0.5 gives 2.0. Each light draws its row once at the start, so that lights do not
 * flicker in step.
 */
#include "world/sky/fire_light_control.h"

#include "engine/base/app_local.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {
namespace {

constexpr float kSeedRange = 65000.0f;

AppLocal<RandomGenerator> seeds;

}  // namespace

void FireLightControl::OnStart() {
    fireLight = Owner().Get<Light>();
    randomValue = seeds->Range(0.0f, kSeedRange);
}

void FireLightControl::OnFrame() {
    fireLight->intensity = Lerp(minIntensity, maxIntensity, Noise::Perlin({randomValue, Time::Now()}));
}

}  // namespace kv
