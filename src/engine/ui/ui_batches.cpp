/*
 * Collects vertices and indices, and cuts the indices into batches wherever the paint changes.
 * `Draw` uploads everything once and issues the batches in the order they were added, so later
 * shapes lie over earlier ones. It leaves the lists as they are, so `Clear` has to come before the
 * next frame is gathered.
 */
#include "engine/ui/ui_batches.h"

#include <cstddef>
#include <string>

#include "engine/base/containers.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace kv {

void UiBatches::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void UiBatches::AddQuad(const Paint& paint, const Quad& quad) {
    const std::uint32_t first = AddCorners(quad);
    Connect(paint, first, first + 1, first + 2, first + 3);
}

void UiBatches::AddFrame(const Paint& paint, const Quad& outer, const Quad& inner) {
    const std::uint32_t outside = AddCorners(outer);
    const std::uint32_t inside = AddCorners(inner);
    // One piece for each side. The remainder closes the ring: corner 3 joins up with corner 0.
    for (std::uint32_t corner = 0; corner < 4; ++corner) {
        const std::uint32_t next = (corner + 1) % 4;
        Connect(paint, outside + corner, outside + next, inside + next, inside + corner);
    }
}

void UiBatches::AddBand(const Paint& paint, std::span<const UiVertex> outer, std::span<const UiVertex> inner) {
    const auto outside = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), outer.begin(), outer.end());
    const auto inside = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), inner.begin(), inner.end());
    // Points make one piece fewer than their number, 5 of them 4, and none or one makes nothing.
    // `inner` must be as long as `outer`, or the indices run past its points.
    for (std::uint32_t i = 0; i + 1 < outer.size(); ++i)
        Connect(paint, outside + i, outside + i + 1, inside + i + 1, inside + i);
}

void UiBatches::Draw() {
    if (batches.empty()) return;
    const auto blurs = [](const Batch& batch) { return batch.paint.source == Paint::Source::BlurredScene; };
    // Null when no batch needs it; the loop uses it only for batches that do.
    const Gpu::Texture* blurred = FindIf(batches, blurs) ? &Graphics::BlurredScene() : nullptr;

    using Type = Gpu::Attribute::Type;
    // Some attributes read several members at once: the first takes `position` and `uv`, the third
    // `halfSize`, `cornerRadius` and `sharpness`. The order of the members in `UiVertex` is
    // therefore part of the layout.
    geometry.Upload(vertices, indices,
                    {{4, Type::Float, offsetof(UiVertex, position)},
                     {4, Type::Float, offsetof(UiVertex, fromCenter)},
                     {4, Type::Float, offsetof(UiVertex, halfSize)},
                     {2, Type::Float, offsetof(UiVertex, cuts)},
                     {3, Type::Float, offsetof(UiVertex, cutsNeeded)},
                     {4, Type::UnitByte, offsetof(UiVertex, color)},
                     {4, Type::UnitByte, offsetof(UiVertex, secondColor)}});

    Gpu::SetBlend(Gpu::Blend::Premultiplied);
    for (const auto& [paint, firstIndex, indexCount] : batches) {
        if (paint.source == Paint::Source::Atlas) atlas.Bind(0);
        if (paint.source == Paint::Source::BlurredScene) blurred->Bind(0);
        // A picture that cannot be bound loses only its own batch.
        if (paint.source == Paint::Source::Picture && !paint.picture->Bind(0)) continue;

        Gpu::Program& program = ProgramFor(paint);
        program.Use();
        program.Set("uScreenSize", Vec2(Screen::Size()));
        Gpu::SetScissor({paint.clip.x, paint.clip.y}, {paint.clip.z, paint.clip.w});
        geometry.Draw(firstIndex, indexCount);
    }
    Gpu::ClearScissor();
    Gpu::SetBlend(Gpu::Blend::Off);
}

std::uint32_t UiBatches::AddCorners(const Quad& quad) {
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    return static_cast<std::uint32_t>(vertices.size() - quad.size());
}

void UiBatches::Connect(const Paint& paint, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Only the last batch is compared. Joining an earlier one with the same paint would draw these
    // triangles beneath what was added since.
    if (batches.empty() || batches.back().paint != paint) batches.push_back({paint, indices.size()});
    // Two triangles that share the diagonal from a to c, so the corners must come in order round
    // the shape.
    indices.insert(indices.end(), {a, b, c, a, c, d});
    batches.back().indexCount = indices.size() - batches.back().firstIndex;
}

Gpu::Program& UiBatches::ProgramFor(const Paint& paint) {
    constexpr std::array kSourceDefines = {"ATLAS", "PICTURE", "BLURRED_SCENE"};
    const auto source = static_cast<std::size_t>(paint.source);
    // Each source has two neighbouring places: the blurred scene without edges is 2 * 2 + 1 = 5,
    // the last of six.
    std::optional<Gpu::Program>& program = programs[source * 2 + (paint.edgeless ? 1 : 0)];
    // A program that tests false is built again at its next use.
    if (!program || !*program) {
        program.emplace("ui", std::string(kSourceDefines[source]) + (paint.edgeless ? " EDGELESS" : ""));
    }
    return *program;
}

}  // namespace kv
