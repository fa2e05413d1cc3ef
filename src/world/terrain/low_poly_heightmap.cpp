/*
 * Sizes the grids of a baked terrain, reads heights and vertices from them in metres, and turns
 * them into flat lists and back. Initialize sets the sizes that the rest relies on: the readers
 * scale by them, and Load shapes its grids by them. Store leaves the grids usable, while Load uses
 * up the flat lists.
 */
#include "world/terrain/low_poly_heightmap.h"

#include <utility>

namespace kv {
namespace {

/// Takes the flat list, and cuts or pads it to fit.
template <class T>
Grid<T> Unflatten(std::vector<T>& flat, int side) {
    Grid<T> grid(side, side);
    // The list does not carry its side, so the cells land in place only if the side is the one
    // they were stored with.
    flat.resize(grid.cells.size());
    grid.cells = std::exchange(flat, {});
    return grid;
}

}  // namespace

void LowPolyHeightmap::Initialize(int terrainSize, int terrainHeight, int resolution, int chunkSize, int levels) {
    TerrainSize = terrainSize;
    TerrainHeight = terrainHeight;
    ChunkSize = chunkSize;
    originalQuadPerSide = terrainSize / resolution;
    originalVertPerSide = originalQuadPerSide + 1;

    // TerrainSize and ChunkSize must be set by now, as ChunkPerSide divides them. With 4096 m,
    // chunks of 256 m and quads of 8 m there are 16 chunks a side, and chunk (2, 1) begins at
    // vertex (64, 32).
    Chunks = {ChunkPerSide(), ChunkPerSide()};
    for (int i = 0; i < Chunks.columns; ++i) {
        for (int j = 0; j < Chunks.rows; ++j) Chunks(i, j) = {i * chunkSize / resolution, j * chunkSize / resolution};
    }

    Sizes.clear();
    for (int level = 0; level < levels; ++level) {
        // Each level halves the quads along a chunk: 32, 16, 8. Level 1 has 256 quads, 512
        // triangles and 1536 vertices, since each triangle has three of its own.
        const int quads = (chunkSize / resolution) >> level;
        Sizes.push_back({.quadPerSide = originalQuadPerSide >> level,
                         .quadPerChunkSide = quads,
                         .quadCount = quads * quads,
                         .triCount = 2 * quads * quads,
                         .vertPerSide = quads + 1,
                         .vertCount = 6 * quads * quads,
                         .stride = 1 << level});
    }

    Heights = {originalVertPerSide, originalVertPerSide};
    Offsets = {originalVertPerSide, originalVertPerSide};
    Colors = {originalVertPerSide, originalVertPerSide, kClear};
}

float LowPolyHeightmap::SampleHeight(float x, float z) const {
    const float u = x / static_cast<float>(TerrainSize);
    const float v = z / static_cast<float>(TerrainSize);
    return SampleNormalizedHeight(u, v) * static_cast<float>(TerrainHeight) + LowPolyUtils::Sample(Offsets, v, u).y;
}

Vec3 LowPolyHeightmap::GetVertex(int x, int y) const {
    const Vec2 place = Vec2(x, y) / static_cast<float>(originalVertPerSide - 1) * static_cast<float>(TerrainSize);
    return Offsets(x, y) + Vec3(place.x, Heights(y, x) * static_cast<float>(TerrainHeight), place.y);
}

void LowPolyHeightmap::Store() {
    _ChunksSerialized = Chunks.cells;
    _HeightsSerialized = Heights.cells;
    _OffsetsSerialized = Offsets.cells;
    _ColorsSerialized.assign(Colors.cells.begin(), Colors.cells.end());
}

void LowPolyHeightmap::Load() {
    std::vector<Color> colors;
    for (const PackedColor& packed : std::exchange(_ColorsSerialized, {})) colors.push_back(packed.Unpacked());
    Chunks = Unflatten(_ChunksSerialized, ChunkPerSide());
    Heights = Unflatten(_HeightsSerialized, originalVertPerSide);
    Offsets = Unflatten(_OffsetsSerialized, originalVertPerSide);
    Colors = Unflatten(colors, originalVertPerSide);
}

}  // namespace kv
