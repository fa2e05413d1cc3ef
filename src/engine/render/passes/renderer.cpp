#include "engine/render/passes/renderer.h"

#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/app_local.h"
#include "engine/platform/window.h"
#include "engine/render/drawable.h"
#include "engine/render/passes/pass_clock.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

struct Device {
    std::optional<Window> offscreen;
    std::optional<Renderer> renderer;
    int context = 0;  ///< That the renderer was made in.
};

AppLocal<Device> device;

/// A scene that takes a frame of the rasteriser's threads has about a hundred thousand: a few thousand keep them busy
/// from early on, at a small cost for each hand-over.
constexpr int kTrianglesHandedOver = 10000;

/// The software rasteriser allocates and frees tens of megabytes in every frame. Handing them back to the system
/// each time, as the C library would, makes a frame half as long again.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
#endif
}

}  // namespace

Renderer& Renderer::Get() {
    if (Window::Current() == nullptr) device->offscreen.emplace(Window::Settings{.size = {16, 16}, .offscreen = true});
    if (device->context != Window::ContextId()) {
        const bool software = device->renderer.emplace().IsSoftware();
        if (software) KeepFreedMemory();
        Gpu::HandOverEvery(software ? kTrianglesHandedOver : 0);
        device->context = Window::ContextId();
    }
    return *device->renderer;
}

void Renderer::LetSparesGo() {
    if (device->renderer && device->context == Window::ContextId()) device->renderer->shadows.LetSpareGo();
}

void Renderer::HandBackFreedMemory() {
#ifdef __GLIBC__
    if (device->renderer && device->renderer->IsSoftware()) malloc_trim(0);
#endif
}

void Renderer::Draw(const Shot& shot, const Gpu::Target& target) {
    const bool shadowed = shot.shadowRadius > 0.0f;
    const Frustum* shadowVolume = shadowed ? &shadows.Aim(shot) : nullptr;
    queue.Begin(shot.view, shadowVolume, -shot.ToSun(), shadowed ? shadows.Texel() : 0.0f);
    for (const Drawable* drawable : shot.drawables) {
        if (shot.layerMask & (1u << drawable->Owner().layer)) drawable->Submit(queue);
    }
    queue.Sort();
    PassClock::Lap(Pass::Prepare);

    Gpu::ClearScissor();
    if (shadowed) {
        shadows.Draw(queue);
        shadowsDrawn = true;
        // Drawn while the surfaces that read it are prepared.
        Gpu::Flush();
    }
    PassClock::Lap(Pass::Shadows);

    target.Bind();
    // Also under a sky: a tiled graphics chip then need not load the old picture.
    if (shot.background != Camera::Background::Keep) Gpu::Clear(shot.backgroundColor);
    Gpu::ClearDepth();
    Gpu::SetBlend(Gpu::Blend::Off);
    surfaces.Draw(queue.opaque, shot, shadows);
    PassClock::Lap(Pass::Opaque);

    Gpu::SetDepth(Gpu::Depth::Test);
    if (shot.background == Camera::Background::Sky) {
        sky.Draw(shot);
        skyDrawn = true;
    }
    PassClock::Lap(Pass::Sky);

    Gpu::SetBlend(Gpu::Blend::Premultiplied);
    surfaces.Draw(queue.transparent, shot, shadows);
    billboards.Draw(queue.billboards, shot);
    PassClock::Lap(Pass::Transparent);
}

bool Renderer::DrawNewShader(const Shot& shot, const Gpu::Target& target) {
    // As `Draw` sets the state for each pass, since the driver compiles a shader for the state it is drawn in.
    const bool shadowed = shot.shadowRadius > 0.0f;
    const Frustum* shadowVolume = shadowed ? &shadows.Aim(shot) : nullptr;
    queue.Begin(shot.view, shadowVolume, -shot.ToSun(), shadowed ? shadows.Texel() : 0.0f);
    for (const Drawable* drawable : shot.drawables) {
        if (shot.layerMask & (1u << drawable->Owner().layer)) drawable->Submit(queue);
    }
    queue.Sort();

    Gpu::ClearScissor();
    // A shader is compiled for the shadow map it is drawn with, so there must be one; what it shows does not matter.
    if (shadowed && !std::exchange(shadowsDrawn, true)) shadows.Draw(queue);
    target.Bind();
    Gpu::Clear(shot.backgroundColor);
    Gpu::ClearDepth();
    Gpu::SetBlend(Gpu::Blend::Off);
    if (surfaces.DrawNewVariant(queue.opaque, shot, shadows)) return true;

    Gpu::SetDepth(Gpu::Depth::Test);
    if (shot.background == Camera::Background::Sky && !skyDrawn) {
        // Its clouds take a while, on a thread of their own; meanwhile frames go on.
        if (!sky.IsReady(shot)) return true;
        sky.Draw(shot);
        skyDrawn = true;
        return true;
    }

    Gpu::SetBlend(Gpu::Blend::Premultiplied);
    return surfaces.DrawNewVariant(queue.transparent, shot, shadows);
}

Bitmap Renderer::Read(const Gpu::Target& target) {
    Bitmap bitmap(target.Size().x, target.Size().y);
    target.ReadPixels(bitmap.pixels.data());
    bitmap.FlipRows();
    return bitmap;
}

}  // namespace kv
