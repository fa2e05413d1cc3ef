#include "vehicles/lights/light_system.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/flare.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {
namespace {

constexpr float kBraking = 0.2f;
constexpr float kHeadLights = 0.5f;
constexpr float kBackSmoothing = 0.15f;  ///< s.
constexpr float kFlareSmoothing = 0.1f;  ///< s.

constexpr float kReach = 4.0f / 3.0f;  ///< The distance from which a flare is seen at its full brightness (m).
constexpr float kDarkAngle = 100.0f;   ///< Degrees off its axis.
constexpr float kDeadAhead = 0.001f;   ///< Degrees.

constexpr int kFarView = 4;

}  // namespace

void LightSystem::Lens::Glow(float share) const {
    if (material) material->emission = Lerp(off, on, share);
}

void LightSystem::Setup(bool inGarage) {
    SwitchFrontFlares(true);
    for (const Ref<Flare>& flare : Back) flare->SetEnabled(true);
    if (projector) projector->SetEnabled(true);
    if (!inGarage) return;
    toBrighnessBack = 1.0f;
    if (const Camera* camera = Camera::Main()) cam = camera->Owner();
}

void LightSystem::SwitchFrontFlares(bool on) {
    for (const Ref<Flare>& flare : Front) flare->SetEnabled(on);
}

void LightSystem::GetInput(bool braking) {
    toBrighnessBack = braking ? kBraking : 0.0f;
}

void LightSystem::SetupFlares(int viewMode, Ref<Object> camera) {
    cam = std::move(camera);
    if (viewMode >= 0 && viewMode <= kFarView) {
        maxBrightnessBack = BreakBrightness[viewMode / 2];
        maxBrightnessFront = FrontBrightness[viewMode / 2];
    }
    const bool far = viewMode == kFarView;
    if (far) toBrighnessBack = BreakBrightness.z;

    const auto setAll = [far](const std::vector<Ref<Flare>>& flares, float brightness) {
        for (const Ref<Flare>& flare : flares) {
            flare->fadeSpeed = far ? 3.0f : 5.0f;
            flare->brightness = brightness;
        }
    };
    setAll(Back, far ? maxBrightnessBack : 0.0f);
    setAll(Front, maxBrightnessFront);
}

void LightSystem::OnEnable() {
    shownAt = Time::PreciseNow();
    realShownAt = Time::PreciseRealNow();
    Listen(Graphics::BeforeDraw, &LightSystem::Show);
}

void LightSystem::Show() {
    // The lamps catch up in one go on the frames that are drawn, for all the time since the last of them.
    const double now = Time::PreciseNow();
    const double realNow = Time::PreciseRealNow();
    const auto delta = static_cast<float>(now - std::exchange(shownAt, now));
    const auto realDelta = static_cast<float>(realNow - std::exchange(realShownAt, realNow));
    if (delta <= 0.0f) return;
    currentBrighnessBack = SmoothDamp(currentBrighnessBack, toBrighnessBack, tempRef, kBackSmoothing, delta);
    if (cam) RefreshFlares(realDelta);

    // Each flare starts from the same velocity, or the pair would light up unevenly.
    for (const Ref<Flare>& flare : Back) {
        float velocity = tempRef;
        flare->brightness = SmoothDamp(flare->brightness, toBrighnessBack, velocity, kFlareSmoothing, delta);
    }
    brakeLens.Glow(currentBrighnessBack / kBraking);
}

/// All flares at once: taking turns would leave one lamp of a pair dark at some frame rates.
void LightSystem::RefreshFlares(float realDelta) {
    refreshTimer += realDelta;
    if (RoundToInt(refreshTimer * static_cast<float>(refreshRate)) == 0) return;
    refreshTimer = 0.0f;
    for (const Ref<Flare>& flare : Front) CheckLensFlare(*flare, kHeadLights, 1.0f);
    for (const Ref<Flare>& flare : Back) CheckLensFlare(*flare, currentBrighnessBack, -1.0f);
}

void LightSystem::CheckLensFlare(Flare& flare, float brightness, float direction) const {
    const Vec3 toViewer = cam->Position() - flare.Owner().Position();
    const float angle = Angle(flare.Owner().Forward() * direction, toViewer);
    flare.brightness =
        angle < kDeadAhead ? 1.0f : kReach / glm::length(toViewer) * brightness * (1.0f - angle / kDarkAngle);
}

}  // namespace kv
