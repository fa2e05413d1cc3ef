/*
 * Chooses what a texture shows when it is bound: a painted target first, else its bitmap, uploaded
 * at the first bind. A deferred texture with neither puts itself in a queue instead, which
 * `PaintWanted` works through. `LetGo` trades a target for a function that `Restore` calls when
 * the texture is next needed.
 */
#include "engine/render/texture.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "engine/base/app_local.h"

namespace kv {
namespace {

// Holds them weakly: one that nothing else keeps alive any more is passed over, not painted.
AppLocal<std::deque<std::weak_ptr<Texture>>> wantedTextures;
/// Slow ones that are not done yet, in their order: they stay wanted, and come first the next time. Kept, so that a
/// frame allocates nothing for it.
AppLocal<std::vector<std::weak_ptr<Texture>>> unfinishedTextures;

Bitmap SoftSpotBitmap() {
    constexpr int kSize = 64;
    return Bitmap::Painted(kSize, kSize, [](int x, int y) {
        // Pixels 0 and 63 map to -1 and 1, so a distance of 1 is the circle that touches the
        // bitmap's sides.
        const float distance = glm::length(Vec2(x, y) * (2.0f / (kSize - 1)) - 1.0f);
        return kWhite.WithAlpha(SmoothRamp(1.0f, 0.2f, distance));
    });
}

}  // namespace

TexturePtr Texture::FromBitmap(Bitmap bitmap, Gpu::Sampling sampling) {
    TexturePtr texture = RenderTarget(bitmap.width, bitmap.height);
    bitmap.FlipRows();
    texture->bitmap = std::move(bitmap);
    texture->sampling = sampling;
    return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->size = glm::max(glm::ivec2(width, height), 1);
    return texture;
}

TexturePtr Texture::Deferred(int width, int height, Painter painter) {
    TexturePtr texture = RenderTarget(width, height);
    texture->painter = std::move(painter);
    return texture;
}

TexturePtr Texture::InSteps(int width, int height, std::function<void(Texture&)> whole, Step step, bool slow) {
    TexturePtr texture = RenderTarget(width, height);
    texture->step = std::move(step);
    texture->slow = slow;
    // The painter holds a plain reference, since a shared pointer to the texture inside its own
    // member would keep it alive for ever.
    Texture& self = *texture;
    texture->painter = [&self, whole = std::move(whole)](Gpu::Target&) { whole(self); };
    return texture;
}

TexturePtr Texture::SoftSpot() {
    static const TexturePtr spot = FromBitmap(SoftSpotBitmap(), {});
    return spot;
}

bool Texture::Bind(int unit) {
    if (Restore()) {
        drawn = true;
        target.Contents().Bind(unit);
        return true;
    }
    if (painter && !std::exchange(wanted, true)) wantedTextures->push_back(weak_from_this());
    if (bitmap.pixels.empty()) return false;

    if (!uploaded.IsUploaded()) uploaded.Upload(size, Gpu::Format::Rgba, bitmap.pixels.data(), sampling);
    uploaded.Bind(unit);
    return true;
}

Gpu::Target& Texture::Target() {
    target.Prepare(size, painter ? Gpu::Target::Kind::Color : Gpu::Target::Kind::ColorAndDepth);
    return target;
}

bool Texture::PaintWanted(double budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const bool atOnce = std::isinf(budget);
    bool painted = false;
    bool stepped = false;
    std::vector<std::weak_ptr<Texture>>& unfinished = *unfinishedTextures;
    unfinished.clear();
    while (!wantedTextures->empty()) {
        const TexturePtr texture = wantedTextures->front().lock();
        wantedTextures->pop_front();
        if (!texture) continue;
        // It got its target in another way while it waited, such as through `PaintStep`.
        if (texture->target.IsPrepared()) {
            texture->wanted = false;
            continue;
        }
        // With slow A, slow B and plain C waiting, A takes a step, B is held back if A is not
        // done, and C is painted; A and B then go back to the front. The `continue` skips the
        // budget test, so the loop goes on until something is finished or the queue is empty.
        if (texture->slow && !atOnce) {
            // A step that does not finish one may have waited or worked for long: the others wait for later.
            if (stepped || !texture->PaintStep()) {
                stepped = true;
                unfinished.push_back(texture);
                continue;
            }
        } else {
            texture->painter(texture->Target());
        }
        texture->wanted = false;
        painted = true;
        if (std::chrono::duration<double>(Clock::now() - start).count() >= budget) break;
    }
    wantedTextures->insert(wantedTextures->begin(), unfinished.begin(), unfinished.end());
    return painted;
}

bool Texture::PaintStep() {
    if (Restore()) return true;
    if (!painter) return false;
    if (!step) {
        painter(Target());
        return true;
    }
    return step(*this);
}

void Texture::LetGo(std::function<bool(Texture&)> again) {
    if (!target.IsPrepared()) return;
    target = {};
    restore = std::move(again);
}

bool Texture::Restore() {
    if (!target.IsPrepared() && restore) {
        // It may be wanted in the middle of drawing something else, which must go on where it was.
        const Gpu::KeepTarget drawing;
        // Cleared before the call, so a function that fails is not tried again: `Bind` then goes
        // on to queue the texture for its painter.
        std::exchange(restore, nullptr)(*this);
    }
    return target.IsPrepared();
}

}  // namespace kv
