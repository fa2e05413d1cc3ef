/*
 * Ties a mesh to the materials of its slots and offers it to the draw queue, to bounds queries and
 * as a coarse shadow shape. Slots without a material fall back to the default one, and a renderer
 * without a mesh is not queued. The shadow outline is kept between calls.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/containers.h"
#include "engine/render/draw_queue.h"
#include "engine/render/switched_on.h"

namespace kv {

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material) : mesh(std::move(shape)) {
    if (material) materials.push_back(std::move(material));
}

MeshRenderer::MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slotMaterials)
    : mesh(std::move(shape)), materials(std::move(slotMaterials)) {}

const Material& MeshRenderer::MaterialOf(int slot) const {
    return *MaterialForSlot(materials, slot);
}

Material& MeshRenderer::OwnMaterial(int slot) {
    if (slot >= Count(materials)) materials.resize(static_cast<std::size_t>(slot) + 1);
    MaterialPtr& material = materials.at(static_cast<std::size_t>(slot));
    // A count of 0 is an empty slot and more than 1 a shared material; both get a fresh copy, so
    // changes stay with this renderer.
    if (material.use_count() != 1) material = std::make_shared<Material>(MaterialOf(slot));
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Owner().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (mesh) queue.Add(*this);
}

const Mesh* MeshRenderer::ShadowCaster(std::uint32_t slotMask, float cell) const {
    if (!coarseShadow || cell <= 0.0f || !mesh) return nullptr;
    // A mesh that has let go of its vertices cannot be made coarser.
    if (mesh->vertices.empty()) return nullptr;
    // Makes the outline again only when the mesh, mask or cell size differs. `caster` holds what
    // the returned pointer refers to, so a later call with other values can end its life.
    if (caster.source != mesh || caster.slotMask != slotMask || caster.cell != cell) {
        caster = {mesh, slotMask, cell, std::make_shared<const Mesh>(CoarseOutline(*mesh, cell, slotMask))};
    }
    return caster.outline.get();
}

const MaterialPtr& MaterialForSlot(const std::vector<MaterialPtr>& materials, int slot) {
    const auto index = static_cast<std::size_t>(slot);
    // The range check has to come before the element is read.
    return HasIndex(materials, slot) && materials[index] ? materials[index] : Material::Default();
}

Bounds BoundsOfMeshes(Object& root) {
    Bounds bounds;
    for (const MeshRenderer* renderer : SwitchedOn<MeshRenderer>(root)) bounds.Include(renderer->WorldBounds());
    return bounds;
}

}  // namespace kv
