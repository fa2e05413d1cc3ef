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
                      const Options& options, Color tint, const Mesh* farForm) {
    if (mesh.vertices.empty()) return;
    const glm::ivec2 square = SquareOf(mesh, matrix);
    Chunk& chunk = chunks[{square.x, square.y, options}];
    assert(!chunk.prepared && "a batch takes no more pieces once prepared");
    assert((!farForm || farForm->slots.size() == mesh.slots.size()) && "a far form has the slots of its mesh");

    const bool drawsFar = options.farFrom < kInfinity;
    chunk.hasFarForms = chunk.hasFarForms || (drawsFar && farForm);
    chunk.kit.Push().Transform(matrix).Tint(tint);
    if (drawsFar) chunk.farKit.Push().Transform(matrix).Tint(tint);
    for (int slot = 0; slot < Count(mesh.slots); ++slot) {
        if (mesh.slots[static_cast<std::size_t>(slot)].empty()) continue;
        const MaterialPtr& material = MaterialForSlot(materials, slot);
        if (!Contains(chunk.materials, material)) chunk.materials.push_back(material);
        const int into = IndexIf(chunk.materials, [&](const MaterialPtr& other) { return other == material; });
        chunk.kit.Slot(into).AppendSlot(mesh, slot);
        if (drawsFar) chunk.farKit.Slot(into).AppendSlot(farForm ? *farForm : mesh, slot);
    }
    chunk.kit.Pop();
    if (drawsFar) chunk.farKit.Pop();
}

glm::ivec2 StaticBatch::SquareOf(const Mesh& mesh, const Mat4& matrix) const {
    const Vec4 cell = matrix * Vec4(mesh.LocalBounds().Center(), 1.0f) / side;
    return {FloorToInt(cell.x), FloorToInt(cell.z)};
}

void StaticBatch::Prepare() {
    for (auto& [key, chunk] : chunks) {
        if (chunk.prepared) continue;
        chunk.prepared = chunk.kit.Build();
        if (chunk.hasFarForms) chunk.farPrepared = chunk.farKit.Build();
        chunk.farKit = MeshBuilder();
        if (side >= kInfinity) continue;
        SortIntoParts(*chunk.prepared, side / kPartsAcross);
        if (chunk.farPrepared) SortIntoParts(*chunk.farPrepared, side / kPartsAcross);
    }
}

std::vector<MeshRenderer*> StaticBatch::Build(Object& parent, bool drawOnly) {
    Prepare();
    std::vector<MeshRenderer*> renderers;
    for (auto& [key, chunk] : chunks) {
        const auto& options = std::get<Options>(key);
        const std::shared_ptr<Mesh> mesh = std::move(chunk.prepared);
        const std::shared_ptr<Mesh> far = std::move(chunk.farPrepared);
        if (drawOnly) mesh->DrawOnly();
        if (drawOnly && far) far->DrawOnly();
        auto& renderer = parent.AddChild("Chunk").Add<MeshRenderer>(mesh, std::move(chunk.materials));
        renderer.castsShadows = options.castsShadows;
        renderer.receivesShadows = options.receivesShadows;
        renderer.minDrawDistance = options.minDrawDistance;
        renderer.drawDistance = options.drawDistance;
        renderer.farMesh = far;
        renderer.farFrom = far ? options.farFrom : kInfinity;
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
