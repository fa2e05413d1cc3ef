#include "tools/level/mesh_combiner.h"

#include <algorithm>
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/static_batch.h"
#include "engine/scene/world.h"

namespace kv {

namespace {

void RemoveMerged(Object& tool) {
    if (auto* merged = tool.FindInChildren<CombinedMesh>()) {
        merged->Owner().SetParent(nullptr);  // Or a second call in this frame would find it again.
        merged->Owner().Destroy();
    }
}

Object& ReplaceMerged(Object& tool, std::string name) {
    RemoveMerged(tool);
    Object& merged = tool.AddChild(std::move(name));
    merged.Add<CombinedMesh>();
    return merged;
}

void Show(const RendererList& renderers, bool shown) {
    for (const auto& renderer : renderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

std::vector<Object*> OwnersOf(const RendererList& renderers) {
    std::vector<Object*> owners;
    for (const auto& renderer : renderers) {
        if (renderer) owners.push_back(&renderer->Owner());
    }
    return owners;
}

bool Touches(const Bounds& bounds, const Collider::Extent& zone) {
    return glm::all(glm::lessThanEqual(bounds.min, zone.max)) && glm::all(glm::lessThanEqual(zone.min, bounds.max));
}

}  // namespace

void MeshCombiner::Combine() {
    if (Batches < 1) return Log::Error("MeshCombiner needs at least one batch");
    std::erase_if(meshesToCombine, [](const auto& source) { return !source; });
    const std::size_t count = meshesToCombine.size();
    const std::size_t perBatch = (count + Batches - 1) / Batches;
    Object& merged = ReplaceMerged(Owner(), "Combined Mesh");
    finalMeshes.clear();
    for (std::size_t first = 0; first < count; first += perBatch) {
        Object& batch = merged.AddChild(fmt::format("Batch {}", finalMeshes.size()));
        const RendererList& sources = finalMeshes.emplace_back(
            meshesToCombine.begin() + first, meshesToCombine.begin() + std::min(first + perBatch, count));
        for (const auto& source : sources) TreatSource(*source);
        CombineFunction(OwnersOf(sources), &batch);
        batch.Get<MeshRenderer>().castsShadows = dropShadows;
        batch.Get<MeshRenderer>().receivesShadows = reciveShadows;
    }
    combined = true;
}

void MeshCombiner::TreatSource(MeshRenderer& source) const {
    if (Colliders == ColliderAction::Stay) source.SetEnabled(false);
    for (Collider* collider : source.Owner().FindAllInChildren<Collider>()) {
        if (&collider->Owner() != &source.Owner()) continue;
        if (Colliders == ColliderAction::Disable) collider->SetEnabled(false);
        if (Colliders == ColliderAction::Destroy) collider->Destroy();
    }
}

void MeshCombiner::CancelCombine() {
    RemoveMerged(Owner());
    Show(meshesToCombine, true);
    combined = false;
}

void MeshCombiner::CombineFunction(const std::vector<Object*>& sources, Object* target) {
    if (sources.empty() || !target) return;
    target->SetRotation({});
    target->SetLocalScale(Vec3(1.0f));
    const Mat4 toTarget = glm::inverse(target->WorldMatrix());
    StaticBatch batch(kInfinity);
    for (const Object* source : sources) {
        const auto* renderer = source->Find<MeshRenderer>();
        if (renderer && renderer->mesh)
            batch.Add(*renderer->mesh, renderer->materials, toTarget * source->WorldMatrix(), {});
    }
    auto& result = target->GetOrAdd<MeshRenderer>();
    for (const MeshRenderer* chunk : batch.Build(*target)) {
        result.mesh = chunk->mesh;
        result.materials = chunk->materials;
        chunk->Owner().Destroy();
    }
}

void MeshCombinerZones::FindAllMeshes() {
    allMeshes.clear();
    for (Object* root : World::Get().Roots()) {
        for (MeshRenderer* renderer : root->FindAllInChildren<MeshRenderer>()) {
            const Object& object = renderer->Owner();
            if (object.FindInParents<RigidBody>() || object.FindInParents<CombinedMesh>()) continue;
            if (MaterialForSlot(renderer->materials, 0) == targetMaterial) allMeshes.emplace_back(*renderer);
        }
    }
    meshesNotInZones = allMeshes;
}

void MeshCombinerZones::AssignMeshesToZones() {
    for (const auto& zone : zones) {
        const Collider::Extent extent = zone->Owner().Get<Collider>().WorldExtent();
        zone->meshesInZone.clear();
        for (const auto& renderer : std::exchange(meshesNotInZones, {})) {
            if (renderer)
                (Touches(renderer->WorldBounds(), extent) ? zone->meshesInZone : meshesNotInZones).push_back(renderer);
        }
    }
}

void MeshCombinerZones::CombineZones() {
    Object& merged = ReplaceMerged(Owner(), "Combined");
    for (std::size_t i = 0; i < zones.size(); ++i) {
        Object& target = merged.AddChild(fmt::format("Zone {}", i));
        target.layer = kZoneLayer;
        Show(zones[i]->meshesInZone, false);
        MeshCombiner::CombineFunction(OwnersOf(zones[i]->meshesInZone), &target);
    }
}

void MeshCombinerZones::Cancel() {
    Show(allMeshes, true);
    RemoveMerged(Owner());
}

}  // namespace kv
