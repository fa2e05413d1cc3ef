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
/// m across the ground from which trees take their distant forms, square by square.
constexpr float kDistantFrom = 250.0f;

}  // namespace

void SceneryBatches::Add(const Mesh& mesh, Sight sight, const Mat4& placement, Color tint, const Mesh* distant) {
    if (mesh.vertices.empty()) return;
    const auto add = [&](StaticBatch& batch, const StaticBatch::Options& options) {
        batch.Add(mesh, {Material::Default()}, placement, options, tint, options.farByPart ? distant : nullptr);
    };
    switch (sight) {
        case Sight::Close: return add(small, {.drawDistance = kCloseReach});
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
