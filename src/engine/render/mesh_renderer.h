#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kv {

/// Draws a mesh at its object's transform.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    /// One for each slot of the mesh; a slot without one takes `Material::Default`.
    std::vector<MaterialPtr> materials;
    bool castsShadows = true;  ///< Switch it off for flat ground: casters are drawn twice.
    bool receivesShadows = true;
    // Drawn while the camera's distance to the nearest point of the bounds is in this range (m). Two renderers
    // with adjoining ranges make a near and a far version.
    float minDrawDistance = 0.0f;
    float drawDistance = kInfinity;
    /// Drawn in place of `mesh` from `farFrom` m on, measured as for `drawDistance`: a coarser form of it for afar,
    /// with the same slots, within its bounds or next to nothing beyond them. Culling and the distance go by the
    /// mesh's own bounds, so that one of the two always shows. A coarse shadow is still cast by the mesh.
    MeshPtr farMesh;
    float farFrom = kInfinity;
    /// Where the mesh and its far form are sorted into parts on the same squares (see `MeshPart::cell`), one nearer
    /// than `farFrom` draws each square in the form for that square's distance across the ground, rather than all
    /// of it in full.
    bool farByPart = false;
    /// The shadow is cast by a coarser copy of the mesh, in which corners within a few of the shadow map's texels of
    /// each other merge (see `CoarseOutline`), made when first needed: a detailed mesh costs as much again in the
    /// shadow map, where shapes finer than that are lost. It is made again for a new mesh, but not for edits to
    /// the same one, such as a dent.
    bool coarseShadow = false;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, MaterialPtr material = nullptr);
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> slotMaterials);

    const Material& MaterialOf(int slot) const;
    /// The slot's material for changing on this renderer alone: one that is shared is first replaced by a copy.
    Material& OwnMaterial(int slot);

    /// Empty without a mesh.
    Bounds WorldBounds() const;
    /// What is drawn with the camera that far from the bounds (m).
    const Mesh& MeshAt(float distance) const { return farMesh && distance >= farFrom ? *farMesh : *mesh; }

    void Submit(DrawQueue& queue) const override;

    /// What casts the shadow of the slots in `slotMask` with corners merged within `cell` m: the coarser copy, or
    /// null for the mesh itself.
    const Mesh* ShadowCaster(std::uint32_t slotMask, float cell) const;

private:
    struct Caster {
        MeshPtr source;  ///< The mesh that it was made from.
        std::uint32_t slotMask = 0;
        float cell = 0.0f;
        std::shared_ptr<const Mesh> outline;
    };
    mutable Caster caster;
};

/// `Material::Default` where the list has none.
const MaterialPtr& MaterialForSlot(const std::vector<MaterialPtr>& materials, int slot);

/// Around every mesh at or under `root` that is switched on, in world space.
Bounds BoundsOfMeshes(Object& root);

}  // namespace kv
