#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace kv {

class Camera;
class MeshRenderer;
class TerrainCollider;
class Texture;
struct LowPolyHeightmap;
struct Material;
struct PhysicsMaterial;

/// A square terrain in chunks, reaching along +x and +z from its object.
class LowPolyTerrain : public Component {
public:
    enum class HeightmapType { Bitmap, Raw16, Raw32, Terrain };
    enum class ByteOrder { Windows, Mac };
    enum class GroundType { Sand, Snow, Dirt, Other };

    struct ChunkRuntimeData {
        enum class ChunkState { Idle, Transitionning_In, Transitionning_Out };

        Ref<Object> ChunkRoot;
        std::vector<Ref<MeshRenderer>> Renderers;  ///< One for each level of detail.
        ChunkState State = ChunkState::Idle;
        int CurrentLOD = 0;
        int TargetLOD = 0;
        float Timer = 0.0f;  ///< s.
        Vec3 Center;         ///< World space. See `ComputeCenters`.

        /// Seen from above (m).
        float DistanceTo(Vec3 point) const { return glm::length(Vec2(point.x - Center.x, point.z - Center.z)); }
    };

    /// Game seconds between two looks at the camera's distance.
    static constexpr float kSlowUpdateInterval = 1.0f / 30.0f;

    int TerrainSize = 4096;  ///< m, like the two below.
    int TerrainHeight = 1024;
    int ChunkSize = 256;
    std::shared_ptr<const LowPolyHeightmap> Heightmap;
    std::shared_ptr<Material> TerrainAlphaMaterial;  ///< Of a level that is fading in.
    int LODLevels = 5;
    float DefaultLODDistance = 300.0f;  ///< m.
    float LODTransitionTime = 1.0f;     ///< s.
    float FlipFlopPercent = 0.03f;      ///< The share of a distance, either way, in which nothing changes.

    std::vector<float> Distances;          ///< Where each level gives way to the next (m).
    std::vector<ChunkRuntimeData> Chunks;  ///< In the order of `GetChunkIndex`.
    Event<ChunkRuntimeData&, int> OnChunkLODChange;

    int ChunkPerSide() const { return ChunkSize > 0 ? TerrainSize / ChunkSize : 0; }
    /// `u` runs along x and `v` along z, over 0..1; beyond that, the nearest chunk.
    int GetChunkIndex(float u, float v) const;
    ChunkRuntimeData& GetChunkForUV(float u, float v) { return Chunks.at(GetChunkIndex(u, v)); }
    /// Sets each chunk's `Center` from its place in the grid.
    void ComputeCenters();

    float SampleHeight(float x, float z) const;
    float SampleHeight(Vec2 point) const { return SampleHeight(point.x, point.y); }
    float SampleHeight(Vec3 point) const { return SampleHeight(point.x, point.z); }

    void SetDistances(std::vector<float> distances) { Distances = std::move(distances); }
    /// Each level reaches twice as far as the one before. A base of 0 stands for 500 m.
    void GenerateTransitionDistances(float base);
    /// Gives `Distances` one entry for each level, keeping those it has.
    void UpdateDistances();
    /// To be called after an edit or a reset.
    void OnValidate();

    /// Starts a transition in each chunk that is at the wrong level for the camera's distance. The game does not run
    /// it.
    Routine SlowUpdate();

    // How the terrain was produced. Nothing reads these.
    HeightmapType SourceHeightMapType = HeightmapType::Bitmap;
    std::shared_ptr<Texture> SourceHeightMap;
    std::string SourceRawHeightMapFile;
    int RawHeightMapSize = 0;
    ByteOrder RawHeightMapOrder = ByteOrder::Windows;
    Ref<TerrainCollider> SourceTerrain;
    std::shared_ptr<Texture> SourceColorMap;
    GroundType groundType = GroundType::Sand;
    std::array<const PhysicsMaterial*, 3> groundPhysicsMaterials{};
    std::array<std::shared_ptr<Material>, 3> groundMaterials;
    std::shared_ptr<Material> TerrainMaterial;
    int BaseResolution = 8;
    int UV2Padding = 4;
    float RandomYOffset = 0.6f;
    float RandomXZOffset = 0.0f;
    bool UniformTriangles = false;
    bool HideChunksInHierarchy = true;
    int UV2MapSize = 1024;
    bool GenerateVertColors = true;
    bool GenerateUV2 = true;
    bool CastShadows = false;

private:
    void ChooseLevel(int chunkIndex, Vec3 viewer);
    void StartTransition(int chunkIndex, int level);

    Ref<Camera> camera;
    Color baseColor;
    std::vector<int> chunksInTransition;
};

/// Points to a terrain.
class LowPolyHelper : public Component {
public:
    Ref<LowPolyTerrain> Terrain;
};

}  // namespace kv
