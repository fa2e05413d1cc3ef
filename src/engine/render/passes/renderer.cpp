#include "engine/render/passes/renderer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/app_local.h"
#include "engine/base/heap.h"
#include "engine/platform/window.h"
#include "engine/render/drawable.h"
#include "engine/render/passes/pass_clock.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

/// A frame's own memory that is free between frames moves by a megabyte or two from one to the next.
constexpr std::size_t kFrameChurn = 4 << 20;

struct Device {
    std::optional<Window> offscreen;
    std::optional<Renderer> renderer;
    int context = 0;  ///< That the renderer was made in.
    /// What the rasteriser frees at the end of a frame, the next takes again: handed back, it was faulted in anew,
    /// a thousand pages that made that frame several milliseconds longer. Pictures or a scene let go of more.
    FreeMemoryGrowth handBack{kFrameChurn};
};

AppLocal<Device> device;

/// A scene that takes a frame of the rasteriser's threads has about a hundred thousand: a few thousand keep them busy
/// from early on, at a small cost for each hand-over.
constexpr int kTrianglesHandedOver = 10000;

/// The software rasteriser allocates and frees tens of megabytes in every frame. Handing them back to the system
/// each time, as the C library would, makes a frame half as long again.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
#endif
    KeepFreedBlocksUnder(4 * kMegabyte);
}

/// How many of the items, near to far, fill about that share of what the eye sees, going by the room that each one's
/// box takes in the view.
std::size_t ItemsFilling(const std::vector<DrawQueue::Item>& items, Vec3 eye, float share) {
    std::vector<float> shares;
    shares.reserve(items.size());
    for (const DrawQueue::Item& item : items) {
        const float radius = glm::length(item.bounds.Size()) * 0.5f;
        const float reach = item.bounds.DistanceTo(eye) + radius;
        shares.push_back(reach > 0.0f ? radius * radius / (reach * reach) : 0.0f);
    }
    float left = std::accumulate(shares.begin(), shares.end(), 0.0f) * share;
    std::size_t count = 0;
    while (count < shares.size() && left > 0.0f) left -= shares[count++];
    return count;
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

void Renderer::LetLastSceneGo() {
    if (!device->renderer || device->context != Window::ContextId()) return;
    Renderer& renderer = *device->renderer;
    renderer.shadows.LetGo();
    // A shader is compiled for the map that it is drawn with, so that a new shader waits for a map drawn anew.
    renderer.shadowsDrawn = false;
    Gpu::LetDrawnPartsGo();
}

void Renderer::HandBackFreedMemory(bool whenGrown) {
#ifdef __GLIBC__
    if (!device->renderer || !device->renderer->IsSoftware()) return;
    const std::size_t free = FreeMemoryGrowth::HeapFreeBytes();
    if (!whenGrown) device->handBack.HandedBack(free);
    if (!whenGrown || device->handBack.WorthHandingBack(free)) malloc_trim(0);
#endif
}

void Renderer::Queue(const Shot& shot) {
    const bool shadowed = shot.shadowRadius > 0.0f;
    const Frustum* shadowVolume = shadowed ? &shadows.Aim(shot) : nullptr;
    queue.Begin(shot.view, shadowVolume, -shot.ToSun(), shadowed ? shadows.Texel() : 0.0f);
    for (const Drawable* drawable : shot.drawables) {
        if (shot.layerMask & (1u << drawable->Owner().layer)) drawable->Submit(queue);
    }
    queue.Sort();
    ++queued;
}

void Renderer::BeginOpaque(const Shot& shot, const Gpu::Target& target) {
    Queue(shot);
    PassClock::Lap(Pass::Prepare);

    Gpu::ClearScissor();
    if (shot.shadowRadius > 0.0f) {
        shadows.Draw(queue);
        shadowsDrawn = true;
        // The first surface that reads it waits until the threads have drawn it, and they then take what follows as
        // soon as it is worth handing over.
        Gpu::Flush();
    }
    PassClock::Lap(Pass::Shadows);

    target.Bind();
    // Also under a sky: a tiled graphics chip then need not load the old picture.
    if (shot.background != Camera::Background::Keep) {
        if (software && shot.warmsAhead) DrawStandIn(shot);
        Gpu::Clear(SkyPass::ClearColor(shot));
    }
    Gpu::ClearDepth();
    Gpu::SetBlend(Gpu::Blend::Off);
}

void Renderer::DrawStandIn(const Shot& shot) {
    // It is no part of the picture.
    const Gpu::Stats drawn = Gpu::PeekStats();
    // In the state of each pass, as a shader is compiled for the state it is drawn in.
    Gpu::SetDepth(Gpu::Depth::TestAndWrite);
    Gpu::SetBlend(Gpu::Blend::Off);
    if (!surfaces.DrawNewVariant(queue.opaque, shot, shadows, /*standInsOnly=*/true)) {
        Gpu::SetDepth(Gpu::Depth::Test);
        Gpu::SetBlend(Gpu::Blend::Premultiplied);
        surfaces.DrawNewVariant(queue.transparent, shot, shadows, /*standInsOnly=*/true);
    }
    Gpu::PutBackStats(drawn);
}

void Renderer::EndOpaque(const Shot& shot) {
    Gpu::SetDepth(Gpu::Depth::Test);
    if (shot.background == Camera::Background::Sky) sky.Draw(shot);
    PassClock::Lap(Pass::Sky);

    Gpu::SetBlend(Gpu::Blend::Premultiplied);
    surfaces.Draw(queue.transparent, shot, shadows);
    billboards.Draw(queue.billboards, shot);
    PassClock::Lap(Pass::Transparent);
}

void Renderer::Draw(const Shot& shot, const Gpu::Target& target) {
    BeginOpaque(shot, target);
    surfaces.Draw(queue.opaque, shot, shadows);
    PassClock::Lap(Pass::Opaque);
    EndOpaque(shot);
}

bool Renderer::DrawPart(const Shot& shot, const Gpu::Target& target, PartDraw& draw) {
    if (draw.part == 0) {
        BeginOpaque(shot, target);
        draw.queued = queued;
    } else {
        // Another shot drawn in between has taken the queue and the shadow map: both are made again as they were.
        if (draw.queued != queued) {
            Queue(shot);
            if (shot.shadowRadius > 0.0f) shadows.Draw(queue);
            draw.queued = queued;
        }
        Gpu::ClearScissor();
        target.Bind();
        Gpu::SetDepth(Gpu::Depth::TestAndWrite);
        Gpu::SetBlend(Gpu::Blend::Off);
    }
    const bool last = draw.part + 1 == PartDraw::kParts;
    const std::size_t end =
        last ? queue.opaque.size()
             : std::max(draw.drawn, ItemsFilling(queue.opaque, shot.view.pose.position,
                                                 static_cast<float>(draw.part + 1) / PartDraw::kParts));
    surfaces.Draw(std::span(queue.opaque).subspan(draw.drawn, end - draw.drawn), shot, shadows);
    PassClock::Lap(Pass::Opaque);
    if (!last) {
        draw.drawn = end;
        ++draw.part;
        return false;
    }
    EndOpaque(shot);
    draw = {};
    return true;
}

bool Renderer::DrawNewShader(const Shot& shot, const Gpu::Target& target) {
    // As `Draw` sets the state for each pass, since the driver compiles a shader for the state it is drawn in.
    Queue(shot);
    const bool shadowed = shot.shadowRadius > 0.0f;

    Gpu::ClearScissor();
    // A shader is compiled for the shadow map it is drawn with, so there must be one; what it shows does not matter.
    if (shadowed && !std::exchange(shadowsDrawn, true)) shadows.Draw(queue);
    target.Bind();
    Gpu::Clear(SkyPass::ClearColor(shot));
    Gpu::ClearDepth();
    Gpu::SetBlend(Gpu::Blend::Off);
    if (surfaces.DrawNewVariant(queue.opaque, shot, shadows)) return true;

    Gpu::SetDepth(Gpu::Depth::Test);
    // A clear sky and a cloudy one have programs of their own.
    if (shot.background == Camera::Background::Sky && !sky.HasDrawn(shot)) {
        // Its clouds take a while, on a thread of their own; meanwhile frames go on.
        if (!sky.IsReady(shot)) return true;
        sky.Draw(shot);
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
