/*
 * Builds a Bullet height field from a grid of height samples and remembers the terrain that was
 * enabled last. The shape reads the samples in place, so the shared terrain data has to outlive it
 * and keep its heights unchanged.
 */
#include "engine/physics/terrain_collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <stdexcept>

#include "engine/base/containers.h"
#include "engine/physics/internal/shape.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr int kUpAxis = 1;

Ref<TerrainCollider> activeTerrain;

}  // namespace

int TerrainData::TextureCount() const {
    const int cells = alphamapWidth * alphamapHeight;
    return cells > 0 ? Count(alphamaps) / cells : 0;
}

TerrainCollider* TerrainCollider::Active() {
    // The terrain enabled last may have stopped running since, and then counts as none.
    return activeTerrain && activeTerrain->IsRunning() ? activeTerrain.Get() : nullptr;
}

void TerrainCollider::OnEnable() {
    Collider::OnEnable();
    activeTerrain = this;
}

void TerrainCollider::Build(physics::Geometry& geometry, Vec3 /*scale*/) const {
    if (data->columns < 2 || data->rows < 2 || Count(data->heights) != data->columns * data->rows) {
        throw std::logic_error("The heights of terrain \"" + Owner().name + "\" do not fill its grid");
    }
    const auto [lowest, highest] = std::minmax_element(data->heights.begin(), data->heights.end());
    auto field = std::make_unique<btHeightfieldTerrainShape>(data->columns, data->rows, data->heights.data(), *lowest,
                                                             *highest, kUpAxis, /*flipQuadEdges=*/false);
    // The samples stand at the corners of the cells, hence one less: 10 m over 3 columns puts them
    // 5 m apart.
    field->setLocalScaling({data->size.x / static_cast<float>(data->columns - 1), 1.0f,
                            data->size.y / static_cast<float>(data->rows - 1)});
    // Bullet centres a height field on the middle of its bounds, in height too: samples from 2 to
    // 6 m give a centre at 4 m.
    geometry.center = Vec3(data->size.x, *lowest + *highest, data->size.y) * 0.5f;
    geometry.form = std::move(field);
}

Collider& TerrainCollider::AddSameShape(Object& object) const {
    return object.Add<TerrainCollider>(data);
}

}  // namespace kv
