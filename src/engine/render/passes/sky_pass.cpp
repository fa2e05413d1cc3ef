/*
 * Paints the sky over the full screen, with a plain or a cloudy program depending on cloud cover
 * and the studio flag. `IsReady` and `SetClouds` share one future of cloud texels: whichever asks
 * first starts the thread, and the upload takes its result. `Draw` waits for that thread unless
 * `IsReady` has already said yes.
 */
#include "engine/render/passes/sky_pass.h"

#include <chrono>

#include "engine/render/passes/patterns.h"
#include "engine/time/time.h"

namespace kv {
namespace {

bool HasClouds(const Environment& environment) {
    return environment.cloudCover > 0.0f && !environment.studio;
}

}  // namespace

void SkyPass::Draw(const Shot& shot) {
    if (Gpu::TimingDraws()) Gpu::NameDraws("sky");
    const Environment& environment = shot.environment;
    const bool hasClouds = HasClouds(environment);
    Gpu::Program& program = hasClouds ? cloudy : clear;
    program.Use();
    if (hasClouds) SetClouds(environment);

    // Parallel rays would all see one point of the sky, so it is always seen in perspective.
    Lens lens = shot.view.lens;
    lens.orthographic = false;
    const Vec2 extent = lens.HalfExtent(1.0f, shot.view.aspect) * 2.0f;
    const Quat rotation = shot.view.pose.rotation;
    // The corner lies half the extent back from the lens's axis, moved by the shift: an extent of
    // 2 by 1 without shift gives (-1, -0.5, 1), from which the two edge vectors span the view.
    program.Set("uCorner", rotation * Vec3(-extent * (lens.lensShift + 0.5f), 1.0f));
    program.Set("uAcross", rotation * kRight * extent.x);
    program.Set("uUpwards", rotation * kUp * extent.y);
    program.Set("uZenith", Rgb(environment.zenith));
    program.Set("uHorizon", Rgb(environment.horizon));
    program.Set("uToSun", shot.ToSun());
    program.Set("uSunColor", Rgb(environment.sunDisc ? environment.sunColor : kBlack));

    Gpu::SetCull(Gpu::Cull::Off);
    Gpu::DrawFullScreen();
    (hasClouds ? drawnCloudy : drawnClear) = true;
}

bool SkyPass::HasDrawn(const Shot& shot) const {
    return HasClouds(shot.environment) ? drawnCloudy : drawnClear;
}

Color SkyPass::ClearColor(const Shot& shot) {
    return shot.background == Camera::Background::Sky ? shot.environment.horizon.WithAlpha(1.0f) : shot.backgroundColor;
}

void SkyPass::SetClouds(const Environment& environment) {
    constexpr float kClearThreshold = 0.9f;
    constexpr float kOvercastThreshold = 0.15f;
    // `get` leaves the future invalid, so the upload check must stand first: otherwise
    // `CloudTexels` would start the work anew at each frame.
    if (!clouds.IsUploaded()) clouds = Patterns::Clouds(CloudTexels().get());
    clouds.Bind(0);
    cloudy.Set("uCloudColor", Rgb(environment.cloudColor));
    cloudy.Set("uCloudOffset", glm::fract(environment.cloudDrift * Time::Now()));
    // More cover lowers the threshold: 0.5 gives 0.525.
    cloudy.Set("uCloudThreshold", Lerp(kClearThreshold, kOvercastThreshold, environment.cloudCover));
}

bool SkyPass::IsReady(const Shot& shot) {
    if (!HasClouds(shot.environment) || clouds.IsUploaded()) return true;
    return CloudTexels().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::future<Bitmap>& SkyPass::CloudTexels() {
    if (!comingClouds.valid()) comingClouds = std::async(std::launch::async, Patterns::CloudTexels);
    return comingClouds;
}

}  // namespace kv
