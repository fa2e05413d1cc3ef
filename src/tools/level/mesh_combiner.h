#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace kv {

using Renderers = std::vector<Ref<MeshRenderer>>;

/// Marks an object that never moves, and so may be merged.
class StaticObject final : public Component {};

/// Marks the object that holds merged meshes.
class CombinedMesh final : public Component {};

/// Merges a list of meshes into a few batches.
class MeshCombiner final : public Component {
public:
    /// What happens to each source: `Stay` keeps its colliders and hides it, `Destroy` and `Disable` act on its
    /// colliders, and the other two leave it alone.
    enum class ColliderAction { None, Stay, CreateConvex, Destroy, Disable };

    Renderers meshesToCombine;
    ColliderAction Colliders = ColliderAction::Stay;
    bool reciveShadows = true;
    bool dropShadows = true;
    int Batches = 1;  ///< At most: no batch is left empty.

    bool combined = false;
    std::vector<Renderers> finalMeshes;  ///< The sources of each batch.

    /// Throws `std::invalid_argument` for fewer than one batch.
    void Combine();
    void CancelCombine();

    /// Gives the target a renderer with the sources' geometry, as it stands in the world.
    static void CombineFunction(const Renderers& sources, Object* target);

private:
    void Treat(MeshRenderer& source) const;
};

/// The box around its object's collider.
class MeshCombineZone final : public Component {
public:
    Renderers meshesInZone;
};

/// Merges the scene's static meshes of one material, zone by zone. Run the three steps in order.
class MeshCombinerZones final : public Component {
public:
    MaterialPtr targetMaterial;
    std::vector<Ref<MeshCombineZone>> zones;
    Renderers allMeshes;
    Renderers meshesNotInZones;

    void FindAllMeshes();
    /// A mesh joins only the first zone that it touches.
    void AssignMeshesToZones();
    void CombineZones();
    void Cancel();
};

}  // namespace kv
