#include "engine/render/static_batch.h"

#include <cassert>

#include "engine/base/containers.h"
#include "engine/render/switched_on.h"

namespace kv {
namespace {

/// Parts of a chunk along each side: finer ones leave out more of what is not seen, for more runs to draw and test.
constexpr float kPartsAcross = 4.0f;

}  // namespace

void StaticBatch::Add(const Mesh& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix,
                      const Options& options, Color tint) {
    if (mesh.vertices.empty()) return;
    const Vec4 cell = matrix * Vec4(mesh.LocalBounds().Center(), 1.0f) / side;
    Chunk& chunk = chunks[{FloorToInt(cell.x), FloorToInt(cell.z), options}];
    assert(!chunk.prepared && "a batch takes no more pieces once prepared");

    chunk.kit.Push().Transform(matrix).Tint(tint);
    for (int slot = 0; slot < Count(mesh.slots); ++slot) {
        if (mesh.slots[static_cast<std::size_t>(slot)].empty()) continue;
        const MaterialPtr& material = MaterialForSlot(materials, slot);
        if (!Contains(chunk.materials, material)) chunk.materials.push_back(material);
        chunk.kit.Slot(IndexIf(chunk.materials, [&](const MaterialPtr& other) { return other == material; }));
        chunk.kit.AppendSlot(mesh, slot);
    }
    chunk.kit.Pop();
}

void StaticBatch::Prepare() {
    for (auto& [key, chunk] : chunks) {
        if (chunk.prepared) continue;
        chunk.prepared = chunk.kit.Build();
        if (side < kInfinity) SortIntoParts(*chunk.prepared, side / kPartsAcross);
    }
}

std::vector<MeshRenderer*> StaticBatch::Build(Object& parent, bool drawOnly) {
    Prepare();
    std::vector<MeshRenderer*> renderers;
    for (auto& [key, chunk] : chunks) {
        const auto& options = std::get<Options>(key);
        const std::shared_ptr<Mesh> mesh = std::move(chunk.prepared);
        if (drawOnly) mesh->DrawOnly();
        auto& renderer = parent.AddChild("Chunk").Add<MeshRenderer>(mesh, std::move(chunk.materials));
        renderer.castsShadows = options.castsShadows;
        renderer.receivesShadows = options.receivesShadows;
        renderer.minDrawDistance = options.minDrawDistance;
        renderer.drawDistance = options.drawDistance;
        renderers.push_back(&renderer);
    }
    chunks.clear();
    return renderers;
}

std::vector<MeshRenderer*> StaticBatch::Combine(Object& root, Object& into, float chunkSize) {
    StaticBatch batch(chunkSize);
    const Mat4 toLocal = glm::inverse(into.WorldMatrix());
    for (MeshRenderer* renderer : SwitchedOn<MeshRenderer>(root)) {
        if (!renderer->mesh) continue;
        batch.Add(
            *renderer->mesh, renderer->materials, toLocal * renderer->Owner().WorldMatrix(),
            {renderer->castsShadows, renderer->receivesShadows, renderer->minDrawDistance, renderer->drawDistance});
        renderer->SetEnabled(false);
    }
    return batch.Build(into);
}

Mat4 TransformMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::scale(glm::mat4_cast(rotation), scale);
    matrix[3] = Vec4(position, 1.0f);
    return matrix;
}

}  // namespace kv
