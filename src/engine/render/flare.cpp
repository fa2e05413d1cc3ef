#include "engine/render/flare.h"

#include "engine/render/draw_queue.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kSunDepth = 0.95f;  ///< Of the far clip distance.
constexpr float kStandOff = 0.5f;  ///< Of its size: how far a glow stands before its lamp, so the lamp does not cut it.

}  // namespace

void Flare::Submit(DrawQueue& queue) const {
    if (brightness <= 0.0f || !Graphics::Options().flares) return;
    const View& view = queue.Viewer();
    const float strength = std::sqrt(brightness);
    Billboard glow{.size = size * strength, .color = color.WithAlpha(color.a * Clamp01(strength * 1.8f))};

    if (directional) {
        if (view.lens.orthographic) return;
        const float distance = view.lens.farClip * kSunDepth;
        glow.position = view.pose.position - Owner().Forward() * distance;
        glow.size *= 2.0f * view.lens.HalfExtent(distance, view.aspect).y;
        glow.shape = Billboard::Shape::Glare;
    } else {
        const Vec3 toEye = Normalized(view.pose.position - Owner().Position());
        glow.position = Owner().Position() + toEye * (glow.size * kStandOff);
        if (facing != Vec3(0.0f)) {
            glow.color.a *= Clamp01(glm::dot(Owner().DirectionToWorld(Normalized(facing)), toEye) * fadeSpeed);
        }
    }
    queue.Add(glow);
}

}  // namespace kv
