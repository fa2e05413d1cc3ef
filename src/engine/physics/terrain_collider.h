#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace kv {

/// A grid of heights that reaches from its object's position along +x and +z, and what is painted on it.
/// Each cell is split along the diagonal from (x + 1, z) to (x, z + 1).
struct TerrainData {
    Vec2 size{1.0f};             ///< Along x and z (m).
    int columns = 0;             ///< Samples along x, at least 2.
    int rows = 0;                ///< Samples along z, at least 2.
    std::vector<float> heights;  ///< [z * columns + x], above the object (m).

    int alphamapWidth = 0;
    int alphamapHeight = 0;
    std::vector<float> alphamaps;  ///< [(z * alphamapWidth + x) * textures + texture], 0..1. May be empty.

    int TextureCount() const;
};

/// A height field: always scenery, and never turned or scaled.
class TerrainCollider final : public Collider {
public:
    explicit TerrainCollider(std::shared_ptr<const TerrainData> terrain) : data(std::move(terrain)) {}

    /// The terrain that was enabled last, or null.
    static TerrainCollider* Active();

    const TerrainData& Data() const { return *data; }

    void OnEnable() override;

private:
    void Build(physics::Geometry& geometry, Vec3 scale) const override;
    Collider& AddSameShape(Object& object) const override;

    std::shared_ptr<const TerrainData> data;
};

}  // namespace kv
