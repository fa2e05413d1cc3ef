#pragma once

#include <vector>
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace kv {

using RendererList = std::vector<Ref<MeshRenderer>>;

/// Marks the object that holds merged meshes.
class CombinedMesh final : public Component {};

/// Merges a list of meshes into a number of batches.
class MeshCombiner final : public Component {
public:
    enum class ColliderAction { None, Stay, CreateConvex, Destroy, Disable };

    RendererList meshesToCombine;
    ColliderAction Colliders = ColliderAction::Stay;  ///< Only `Stay` hides the sources.
    bool reciveShadows = true;
    bool dropShadows = true;
    int Batches = 1;
    bool combined = false;
    std::vector<RendererList> finalMeshes;  ///< The sources of each batch; none is empty.

    void Combine();
    void CancelCombine();
    /// Gives `target` one renderer with the geometry of all the sources, where they stand.
    static void CombineFunction(const std::vector<Object*>& sources, Object* target);

private:
    void TreatSource(MeshRenderer& source) const;
};

/// The bounds of its object's collider are the zone.
class MeshCombineZone final : public Component {
public:
    RendererList meshesInZone;
};

/// Merges the scenery of one material zone by zone.
class MeshCombinerZones final : public Component {
public:
    static constexpr int kZoneLayer = 14;

    MaterialPtr targetMaterial;
    RendererList allMeshes;
    RendererList meshesNotInZones;
    std::vector<Ref<MeshCombineZone>> zones;

    /// Scenery is whatever no rigid body carries.
    void FindAllMeshes();
    /// A mesh joins only the first zone that touches it.
    void AssignMeshesToZones();
    void CombineZones();
    void Cancel();
};

}  // namespace kv
