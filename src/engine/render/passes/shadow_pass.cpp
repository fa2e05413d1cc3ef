#include "engine/render/passes/shadow_pass.h"

namespace kv {
namespace {

constexpr float kCasterReach = 60.0f;  ///< m towards the sun, beyond the ball, from which shadows still fall.
constexpr float kSlopeBias = 2.0f;
constexpr float kConstantBias = 3.0f;

}  // namespace

const Frustum& ShadowPass::Aim(const Shot& shot) {
    const float radius = shot.shadowRadius;
    size = shot.shadowMapSize;
    texel = 2.0f * radius / static_cast<float>(size);

    // The map moves in whole texels, so that edges stand still while the camera moves.
    const Quat toSunSpace = glm::conjugate(LookRotation(-shot.ToSun()));
    const Vec3 center = glm::round(toSunSpace * shot.shadowCenter / texel) * texel;
    const float depth = radius + kCasterReach;
    toClip = glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                             center.z - depth, center.z + depth) *
             glm::mat4_cast(toSunSpace);
    volume = Frustum(toClip);
    return volume;
}

void ShadowPass::Draw(const DrawQueue& queue) {
    if (Gpu::TimingDraws()) Gpu::NameDraws("shadows");
    if (map.Size().x != size) std::swap(map, spare);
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
