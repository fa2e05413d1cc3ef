#include "engine/render/passes/shadow_pass.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

constexpr float kCasterReach = 60.0f;  ///< m towards the sun, beyond the ball, from which shadows still fall.
constexpr float kSlopeBias = 2.0f;
constexpr float kConstantBias = 3.0f;
/// Of the map's texels: in a room, the map moves in steps of this many, so that it stands still while the camera
/// sways or glides about a car that stands still, and need not be drawn again.
constexpr float kStudioStep = 32.0f;
/// Of a texel: a caster whose every point moved less than this since the map was drawn casts the shadow that the
/// map holds, to within the filtering that smooths its edges. A car that comes to rest creeps for a second or two.
constexpr float kStillEnough = 1.0f / 16.0f;

/// At most how far a point of the box in world space went, when its matrix changed from `was` to `now`.
float Moved(const Mat4& was, const Mat4& now, const Bounds& bounds) {
    const Vec3 origin(was[3]);
    const float reach = glm::length(glm::max(glm::abs(bounds.min - origin), glm::abs(bounds.max - origin)));
    const float scale = std::min({glm::length(Vec3(was[0])), glm::length(Vec3(was[1])), glm::length(Vec3(was[2]))});
    if (scale <= 0.0f) return kInfinity;
    float turned = 0.0f;  // The Frobenius norm of the change to the linear part, which bounds how it moves a point.
    for (int column = 0; column < 3; ++column) {
        const Vec3 change = Vec3(now[column]) - Vec3(was[column]);
        turned += glm::dot(change, change);
    }
    return std::sqrt(turned) * reach / scale + glm::length(Vec3(now[3]) - origin);
}

}  // namespace

const Frustum& ShadowPass::Aim(const Shot& shot) {
    const float radius = shot.shadowRadius;
    size = shot.shadowMapSize;
    texel = 2.0f * radius / static_cast<float>(size);

    // The map moves in whole texels, so that edges stand still while the camera moves.
    const Quat toSunSpace = glm::conjugate(LookRotation(-shot.ToSun()));
    const float step = shot.environment.studio ? texel * kStudioStep : texel;
    const Vec3 center = glm::round(toSunSpace * shot.shadowCenter / step) * step;
    const float depth = radius + kCasterReach;
    toClip = glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                             center.z - depth, center.z + depth) *
             glm::mat4_cast(toSunSpace);
    volume = Frustum(toClip);
    return volume;
}

void ShadowPass::Draw(const DrawQueue& queue) {
    if (Gpu::TimingDraws()) Gpu::NameDraws("shadows");
    if (map.Size().x != size) {
        std::swap(map, spare);
        std::swap(holds, spareHolds);
    }
    if (map.Size().x == size && holds.SameAs(toClip, queue, texel)) return;
    map.Prepare(glm::ivec2(size), Gpu::Target::Kind::ShadowDepth);
    map.Bind();
    Gpu::SetBlend(Gpu::Blend::Off);
    Gpu::ClearDepth();
    Gpu::SetDepthBias(kSlopeBias, kConstantBias);
    program.Use();
    for (const DrawQueue::Item& item : queue.casters) {
        Gpu::SetCull(item.Culling());
        program.Set("uToClip", toClip * item.matrix);
        item.Draw();
    }
    Gpu::SetDepthBias(0.0f, 0.0f);
    holds.Take(toClip, queue);
}

bool ShadowPass::Contents::SameAs(const Mat4& aim, const DrawQueue& queue, float texel) const {
    if (!drawn || aim != toClip || queue.casters.size() != casters.size()) return false;
    std::size_t run = 0;
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const DrawQueue::Item& item = queue.casters[i];
        const Caster& was = casters[i];
        if (item.mesh != was.mesh || item.mesh->Sending() != was.sending || item.firstSlot != was.firstSlot ||
            item.slotCount != was.slotCount || item.rangeCount != was.rangeCount || item.Culling() != was.cull ||
            Moved(was.matrix, item.matrix, item.bounds) > kStillEnough * texel) {
            return false;
        }
        for (std::uint32_t r = 0; r < item.rangeCount; ++r, ++run) {
            const IndexRange& range = (*item.ranges)[item.firstRange + r];
            if (range.first != ranges[run].first || range.count != ranges[run].count) return false;
        }
    }
    return true;
}

void ShadowPass::Contents::Take(const Mat4& aim, const DrawQueue& queue) {
    toClip = aim;
    casters.clear();
    ranges.clear();
    for (const DrawQueue::Item& item : queue.casters) {
        casters.push_back({item.mesh, item.mesh->Sending(), item.firstSlot, item.slotCount, item.rangeCount,
                           item.Culling(), item.matrix});
        for (std::uint32_t r = 0; r < item.rangeCount; ++r) ranges.push_back((*item.ranges)[item.firstRange + r]);
    }
    // A mesh that could not be sent drew nothing, and is tried again.
    drawn = std::none_of(casters.begin(), casters.end(), [](const Caster& caster) { return caster.sending == 0; });
}

void ShadowPass::Apply(Gpu::Program& surface, int unit) const {
    const Mat4 clipToMap = glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f));
    map.Contents().Bind(unit);
    surface.Set("uShadowMap", unit);
    surface.Set("uToShadow", clipToMap * toClip);
    surface.Set("uShadowTexel", texel);
    surface.Set("uShadowSpread", 1.0f / static_cast<float>(size));
}

}  // namespace kv
