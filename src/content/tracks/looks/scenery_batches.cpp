#include "content/tracks/looks/scenery_batches.h"

#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kCloseReach = 130.0f;
/// A chunk and its stand-in differ a little in size: without this, both could be missing for a moment.
constexpr float kOverlap = 12.0f;
constexpr float kStandReach = 520.0f;
constexpr float kWoodsReach = 650.0f;
constexpr float kBuildingReach = 650.0f;
/// m across the ground from which pieces within reach take their far forms, square by square: a close one is seen
/// in full only near the road ahead, rather than throughout a square that comes within reach.
constexpr float kCloseFarFrom = 140.0f;
/// The same for those in the distance, from where a tree is a few pixels across.
constexpr float kDistantFrom = 250.0f;

}  // namespace

void SceneryBatches::Add(const Mesh& mesh, Sight sight, const Mat4& placement, Color tint, const Mesh* farForm) {
    if (mesh.vertices.empty()) return;
    const auto add = [&](StaticBatch& batch, const StaticBatch::Options& options) {
        const bool standsIn = options.farByPart && farForm && farForm->slots.size() == mesh.slots.size();
        batch.Add(mesh, {Material::Default()}, placement, options, tint, standsIn ? farForm : nullptr);
    };
    switch (sight) {
        case Sight::Close:
            return add(small, {.drawDistance = kCloseReach, .farFrom = kCloseFarFrom, .farByPart = true});
        case Sight::Stand: return add(small, {false, false, kCloseReach - kOverlap, kStandReach, kDistantFrom, true});
        case Sight::Woods: return add(woods, {false, false, 0.0f, kWoodsReach, kDistantFrom, true});
        case Sight::Building: return add(medium, {.drawDistance = kBuildingReach});
        case Sight::Skyline: return add(large, {});
    }
}

void SceneryBatches::Prepare() {
    for (StaticBatch* batch : {&small, &woods, &medium, &large}) batch->Prepare();
}

void SceneryBatches::Build(Object& root) {
    Object& scenery = root.AddChild("Scenery");
    for (StaticBatch* batch : {&small, &woods, &medium, &large}) batch->Build(scenery, /*drawOnly=*/true);
}

}  // namespace kv
