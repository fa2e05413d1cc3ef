/*
 * Merges many meshes into few, either in equal batches or by zones. Both ways end in
 * `CombineFunction`, which bakes the sources into one renderer on a target object. The results
 * hang below a child marked with `CombinedMesh`, and that mark is how a later run or a cancel
 * finds and removes them. For zones the order is `FindAllMeshes`, `AssignMeshesToZones`,
 * `CombineZones`, since each step uses the lists left by the one before.
 */
#include "tools/level/mesh_combiner.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/base/containers.h"
#include "engine/physics/collider.h"
#include "engine/render/static_batch.h"
#include "engine/scene/scenes.h"
#include "tools/editing.h"
#include "world/layers.h"

namespace kv {

namespace {

void RemoveMerged(Object& tool) {
    if (const auto* merged = tool.FindInChildren<CombinedMesh>()) RemoveNow(merged->Owner());
}

// Removes the earlier result first, so combining again replaces it instead of adding a second one.
Object& NewMerged(Object& tool, std::string name) {
    RemoveMerged(tool);
    return tool.AddChild(std::move(name)).Add<CombinedMesh>().Owner();
}

void SetShown(const Renderers& renderers, bool shown) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetEnabled(shown);
}

}  // namespace

void MeshCombiner::Combine() {
    if (Batches < 1) throw std::invalid_argument("MeshCombiner: there must be at least one batch");
    const int count = Count(meshesToCombine);
    // Rounded up: 10 meshes in 4 batches give 3, 3, 3 and 1. There can be fewer batches than asked
    // for, as 9 meshes in 6 batches make five. Without meshes this is 0, but then the loop does
    // not run.
    const int perBatch = count / Batches + (count % Batches == 0 ? 0 : 1);

    finalMeshes.clear();
    Object& merged = NewMerged(Owner(), "Combined Mesh");
    for (int first = 0; first < count; first += perBatch) {
        Object& batch = merged.AddChild(fmt::format("Batch {}", finalMeshes.size()));
        const Renderers& sources = finalMeshes.emplace_back(
            meshesToCombine.begin() + first, meshesToCombine.begin() + std::min(first + perBatch, count));
        for (const Ref<MeshRenderer>& source : sources) Treat(*source);

        CombineFunction(sources, &batch);
        // Present because `CombineFunction` adds it for a list that is not empty, and each batch
        // here has at least one source.
        auto& renderer = batch.Get<MeshRenderer>();
        renderer.castsShadows = dropShadows;
        renderer.receivesShadows = reciveShadows;
        batch.Add<StaticObject>();
    }
    combined = true;
}

void MeshCombiner::CancelCombine() {
    RemoveMerged(Owner());
    SetShown(meshesToCombine, true);
    combined = false;
}

void MeshCombiner::CombineFunction(const Renderers& sources, Object* target) {
    if (sources.empty() || target == nullptr) return;
    // The target must have its final pose before `toLocal` is taken from it, or the baked vertices
    // would be out of place.
    target->SetRotation({});
    target->SetLocalScale(Vec3(1.0f));
    auto& renderer = target->GetOrAdd<MeshRenderer>();

    // An infinite chunk size keeps distance from splitting the sources into several chunks.
    StaticBatch batch(/*chunkSize=*/kInfinity);
    const Mat4 toLocal = glm::inverse(target->WorldMatrix());
    for (const Ref<MeshRenderer>& source : sources) {
        // Brings each source into the target's space: with the target at x = 10, a source at x =
        // 12 is baked around x = 2.
        if (source->mesh) batch.Add(*source->mesh, source->materials, toLocal * source->Owner().WorldMatrix(), {});
    }
    // The mesh and materials move to the target's own renderer before the chunk's object is
    // removed. If no source had a mesh, the renderer stays empty.
    for (MeshRenderer* onlyChunk : batch.Build(*target)) {
        renderer.mesh = onlyChunk->mesh;
        renderer.materials = onlyChunk->materials;
        RemoveNow(onlyChunk->Owner());
    }
}

void MeshCombiner::Treat(MeshRenderer& source) const {
    if (Colliders == ColliderAction::Stay) source.SetEnabled(false);
    for (Collider* collider : source.Owner().FindAllInChildren<Collider>()) {
        if (&collider->Owner() != &source.Owner()) continue;
        if (Colliders == ColliderAction::Disable) collider->SetEnabled(false);
        if (Colliders == ColliderAction::Destroy) collider->Destroy();
    }
}

void MeshCombinerZones::FindAllMeshes() {
    allMeshes.clear();
    for (MeshRenderer* renderer : Scenes::FindAll<MeshRenderer>()) {
        const Object& object = renderer->Owner();
        // Merged zones are static objects too, so without the second test a new search would
        // collect earlier results as sources.
        const bool mergeable = object.Find<StaticObject>() && !object.FindInParents<CombinedMesh>();
        // Only the first material slot is compared.
        if (mergeable && MaterialForSlot(renderer->materials, 0) == targetMaterial) allMeshes.emplace_back(renderer);
    }
    meshesNotInZones = allMeshes;
}

// Each mesh goes to the first zone it touches, so the order of `zones` settles overlaps. Taken
// meshes leave `meshesNotInZones`, so a second run needs `FindAllMeshes` before it, or the zones
// would lose what they had.
void MeshCombinerZones::AssignMeshesToZones() {
    for (const Ref<MeshCombineZone>& zone : zones) {
        const Collider::Extent box = zone->Owner().Get<Collider>().WorldExtent();
        const auto outside = [&box](const Ref<MeshRenderer>& renderer) {
            const Bounds bounds = renderer->WorldBounds();
            // Apart on one axis is enough to be outside. With a box from 0 to 10, a mesh from 9 to
            // 12 belongs to it, and so does one from 10 to 12 that only touches.
            return glm::any(glm::greaterThan(bounds.min, box.max)) || glm::any(glm::lessThan(bounds.max, box.min));
        };
        // Puts the outside meshes first and returns where the others begin, so that the tail can
        // be handed to the zone and cut off.
        const auto inside = std::stable_partition(meshesNotInZones.begin(), meshesNotInZones.end(), outside);
        zone->meshesInZone.assign(inside, meshesNotInZones.end());
        meshesNotInZones.erase(inside, meshesNotInZones.end());
    }
}

void MeshCombinerZones::CombineZones() {
    Object& merged = NewMerged(Owner(), "Combined");
    for (int i = 0; i < Count(zones); ++i) {
        Object& zone = merged.AddChild(fmt::format("Zone {}", i));
        SetShown(zones[i]->meshesInZone, false);
        // Does nothing for a zone without meshes, whose object then has no renderer. The object is
        // still created, so the numbers in the names match the indices of `zones`.
        MeshCombiner::CombineFunction(zones[i]->meshesInZone, &zone);
        zone.Add<StaticObject>();
        zone.layer = Layer::kHeavyObstacle;
    }
}

void MeshCombinerZones::Cancel() {
    // Shows the whole found list, including meshes that no zone took and that were never hidden.
    SetShown(allMeshes, true);
    RemoveMerged(Owner());
}

}  // namespace kv
