#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "world/terrain/low_poly_utils.h"

namespace kv {

/// The baked heights, vertex offsets and colours of a square terrain. Samples read its grids as [z, x].
struct LowPolyHeightmap {
    struct LODSizeInfo {
        int quadPerSide = 0;  ///< Of the whole terrain; the rest are of one chunk.
        int quadPerChunkSide = 0;
        int quadCount = 0;
        int triCount = 0;
        int vertPerSide = 0;
        int vertCount = 0;
        int stride = 0;  ///< In vertices of the full grid.
    };

    /// Where a chunk begins in the full grid.
    struct ChunkSizeInfo {
        int originalVertOffsetX = 0;
        int originalVertOffsetY = 0;
    };

    std::vector<LODSizeInfo> Sizes;
    Grid<ChunkSizeInfo> Chunks;
    Grid<float> Heights;  ///< 0..1 of `TerrainHeight`.
    Grid<Vec3> Offsets;   ///< m.
    Grid<Color> Colors;
    int originalQuadPerSide = 0;
    int originalVertPerSide = 0;
    int TerrainSize = 0;  ///< m, like the two below.
    int TerrainHeight = 0;
    int ChunkSize = 0;

    // The stored form of the four grids.
    std::vector<ChunkSizeInfo> _ChunksSerialized;
    std::vector<float> _HeightsSerialized;
    std::vector<Vec3> _OffsetsSerialized;
    std::vector<PackedColor> _ColorsSerialized;

    int ChunkPerSide() const { return ChunkSize > 0 ? TerrainSize / ChunkSize : 0; }

    /// Sizes the tables and makes empty grids. `resolution` is the side of a quad in metres, at least 1.
    void Initialize(int terrainSize, int terrainHeight, int resolution, int chunkSize, int levels);

    float SampleNormalizedHeight(float u, float v) const { return LowPolyUtils::Sample(Heights, v, u); }
    float SampleNormalizedHeight(Vec2 point) const { return SampleNormalizedHeight(point.x, point.y); }
    Color SampleNormalizedColor(float u, float v) const { return LowPolyUtils::Sample(Colors, v, u); }
    /// In metres, from the terrain's corner.
    float SampleHeight(float x, float z) const;
    Vec3 GetVertex(int x, int y) const;

    /// Flattens the grids into their stored form.
    void Store();
    /// Rebuilds the grids from their stored form, and drops it.
    void Load();
};

}  // namespace kv
