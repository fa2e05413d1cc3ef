/*
 * Sorts plants into a grid of square chunks by where they stand, merges each chunk into one mesh,
 * and hands the grid to terrain components that show it near the camera. All calls to `Add` come
 * before `Prepare`; `Build` then uses up the meshes and empties the map.
 */
#include "content/tracks/looks/undergrowth.h"

#include <cassert>

#include "engine/render/mesh_renderer.h"
#include "world/terrain/low_poly_terrain.h"
#include "world/terrain/low_poly_terrain_objects.h"

namespace kv {
namespace {

constexpr int kChunkSize = 96;
constexpr float kMargin = 300.0f;
constexpr float kShownWithin = 190.0f;  ///< Of a chunk's middle (m).
constexpr float kTransitionTime = 0.2f;

}  // namespace

Undergrowth::Undergrowth(const MapArea& roadBounds) : area(roadBounds.Grown(kMargin)) {}

void Undergrowth::Add(const Mesh& plant, const Mat4& placement, Color tint) {
    // Truncation finds the cell, which holds only for points inside the grown area: 200 m and 100
    // m from its low corner is cell (2, 1).
    const glm::ivec2 cell((OnMap(Vec3(placement[3])) - area.low) / static_cast<float>(kChunkSize));
    Chunk& chunk = chunks[{cell.x, cell.y}];
    assert(!chunk.prepared && "undergrowth takes no more plants once prepared");
    chunk.kit.Push().Tint(tint).Transform(placement).Append(plant).Pop();
}

void Undergrowth::Prepare() {
    for (auto& [cell, chunk] : chunks) {
        if (!chunk.prepared) chunk.prepared = chunk.kit.Build();
    }
}

void Undergrowth::Build(Object& root) {
    Prepare();
    Object& grid = root.AddChild("Undergrowth", AtHeight(area.low, 0.0f));
    // The grid is square, so the longer side decides: 1000 by 700 m gives 11 by 11 chunks.
    const int side = CeilToInt(std::max(area.Size().x, area.Size().y) / kChunkSize);
    LowPolyTerrain& terrain = grid.Add<LowPolyTerrain>();
    terrain.ChunkSize = kChunkSize;
    terrain.TerrainSize = side * kChunkSize;
    terrain.Chunks.resize(side * side);

    std::vector<LowPolyTerrainObjects::ChunkRuntimeData> stored(terrain.Chunks.size());
    for (auto& [cell, chunk] : chunks) {
        // The cell's middle as a fraction of the grid, well away from the edges, where rounding
        // could pick a neighbour.
        const Vec2 middle = (Vec2(cell.first, cell.second) + 0.5f) / static_cast<float>(side);
        const int index = terrain.GetChunkIndex(middle.x, middle.y);
        // The plants' placements already include their place on the map, so this cancels the
        // grid's own offset.
        Object& chunkRoot = grid.AddChild("Chunk", -grid.LocalPosition());
        Object& plants = chunkRoot.AddChild("Plants");
        MeshRenderer& renderer = plants.Add<MeshRenderer>(std::move(chunk.prepared));
        renderer.castsShadows = false;
        renderer.drawDistance = kShownWithin;  // Every chunk is switched on until the first frame has been drawn.
        terrain.Chunks[index].ChunkRoot = chunkRoot;
        stored[index] = {.ObjectRoot = chunkRoot, .Objects = {plants}};
    }

    LowPolyTerrainObjects& objects = grid.Add<LowPolyTerrainObjects>();
    objects.LODDistance = kShownWithin;
    objects.LODTransitionTime = kTransitionTime;
    objects.SetStoredChunks(std::move(stored));
    chunks.clear();
}

}  // namespace kv
