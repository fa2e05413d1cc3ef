#include "engine/render/passes/billboard_pass.h"

#include "engine/render/passes/patterns.h"

#include <utility>

namespace kv {
namespace {

/// The shapes are round, and an octagon has far fewer pixels to blend than a square. Its sides touch the circle
/// within which the shape shows.
constexpr std::uint32_t kCorners = 8;
constexpr float kFaintest = 0.015f;
constexpr float kFloorFade = 0.3f;      ///< m.
constexpr float kSoftFloorFade = 0.7f;  ///< m.

/// How white smoke looks in this light.
Color SmokeTint(const Shot& shot) {
    const Vec3 shown = glm::sqrt(glm::min(shot.SkyAmbient() * 0.7f + shot.SunLight() * 0.45f, 1.0f));
    return {shown.r, shown.g, shown.b};
}

/// A puff that would fill the view fades out: it would blind the player, and cost a whole screen of blending.
float Nearness(const Billboard& puff, const View& view) {
    const float distance = glm::dot(puff.position - view.pose.position, view.Forward());
    const float screens = puff.size * 0.5f / view.lens.HalfExtent(std::max(distance, 0.0f), view.aspect).y;
    return InverseLerp(0.5f, 0.9f, screens);
}

}  // namespace

void BillboardPass::Draw(const std::vector<Billboard>& billboards, const Shot& shot) {
    if (Gpu::TimingDraws()) Gpu::NameDraws("billboards");
    mesh.vertices.clear();
    mesh.slots.resize(1);
    mesh.slots.front().clear();

    const Color tint = SmokeTint(shot);
    bool coming = false;
    for (const Billboard& billboard : billboards) {
        if (billboard.size <= 0.0f) {
            coming = true;
            continue;
        }
        const bool puff = billboard.shape == Billboard::Shape::Puff;
        const Color color =
            puff ? billboard.color * tint.WithAlpha(1.0f - Nearness(billboard, shot.view)) : billboard.color;
        if (color.a > kFaintest) Add(billboard, color, shot);
    }
    if (mesh.vertices.empty()) {
        // The driver compiles the pass's shader, for the kind of target, when it is first drawn: in the frame of the
        // first smoke, which it would stall. While some is only to come, one puff of no size is drawn instead, which
        // shows nothing.
        if (!coming || std::exchange(warmed[Gpu::DrawsToWindow() ? 1 : 0], true)) return;
        Add({.position = shot.view.pose.position + shot.view.Forward(), .size = 0.0f}, kClear, shot);
    }

    if (!shapes.IsUploaded()) shapes = Patterns::BillboardShapes();
    shapes.Bind(0);
    program.Use();
    program.Set("uToClip", shot.view.toClip);
    Gpu::SetCull(Gpu::Cull::Off);
    mesh.Changed();
    mesh.Draw(0, 1);
}

void BillboardPass::Add(const Billboard& billboard, Color color, const Shot& shot) {
    const float covers = billboard.shape == Billboard::Shape::Puff ? 1.0f : 0.0f;
    const float fade = shot.softParticles ? kSoftFloorFade : kFloorFade;
    const Quat facing = shot.view.pose.rotation * glm::angleAxis(billboard.angle, kForward);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const float reach = Patterns::kBillboardShapeReach[static_cast<std::size_t>(billboard.shape)] /
                        std::cos(kPi / static_cast<float>(kCorners));

    for (std::uint32_t i = 0; i < kCorners; ++i) {
        const float turn = 2.0f * kPi * static_cast<float>(i) / kCorners;
        const Vec2 corner = Vec2(std::cos(turn), std::sin(turn)) * (0.5f * reach);
        const Vec3 position = billboard.position + facing * Vec3(corner * billboard.size, 0.0f);
        const float clearance = std::isinf(billboard.floor) ? 1.0f : (position.y - billboard.floor) / fade;
        const float column = static_cast<float>(billboard.shape) + corner.x + 0.5f;
        mesh.vertices.push_back(
            {position, {covers, clearance, 0.0f}, color, {column / Patterns::kBillboardShapeCount, corner.y + 0.5f}});
        if (i >= 2) mesh.slots.front().insert(mesh.slots.front().end(), {first, first + i - 1, first + i});
    }
}

}  // namespace kv
