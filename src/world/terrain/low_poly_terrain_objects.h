#pragma once

#include <memory>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace kv {

class Camera;
class LowPolyTerrain;
class Texture;

/// Shows the plants and stones of the terrain chunks near the camera, a few at a time. It shares its object with the
/// `LowPolyTerrain`.
class LowPolyTerrainObjects : public Component {
public:
    struct ChunkRuntimeData {
        Ref<Object> ObjectRoot;            ///< Empty for a bare chunk.
        std::vector<Ref<Object>> Objects;  ///< Those that are shown while the root is.
        float Timer = 0.0f;                ///< Of its transition (s).
        bool TargetActive = false;
        std::vector<Ref<Object>> HiddenObjects;  ///< Only during a transition.

        bool CurrentActive() const { return ObjectRoot->IsActiveSelf(); }
    };

    float LODDistance = 1000.0f;     ///< From the camera to a chunk's centre (m).
    float LODTransitionTime = 1.0f;  ///< s.
    float FlipFlopPercent = 0.03f;   ///< The share of the distance, either way, in which nothing changes.

    /// In the order of the terrain's chunks.
    const std::vector<ChunkRuntimeData>& StoredChunks() const { return storedChunks; }
    /// They are paired with the terrain's chunks when the component starts.
    void SetStoredChunks(std::vector<ChunkRuntimeData> chunks);
    /// Destroys every chunk's objects and forgets the chunks.
    void ClearObjects();

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    // How the objects were placed. Nothing reads these.
    std::vector<Builder> ObjectPrefabs;
    std::shared_ptr<Texture> ObjectPlacementMap;
    float ObjectProbabilityScale = 0.1f;
    float ObjectHeightOffset = 0.2f;
    float ObjectScaleMin = 0.9f;
    float ObjectScaleMax = 1.1f;

private:
    /// Before a frame is drawn, and at most every `LowPolyTerrain::kSlowUpdateInterval`: only the picture needs the
    /// objects to follow the camera.
    void LookAtCamera();
    /// 0 without a camera.
    float CameraDistance(int chunkIndex) const;
    void StartTransition(int chunkIndex, bool show);
    /// Tells whether the transition is over.
    bool Advance(ChunkRuntimeData& chunk);

    std::vector<ChunkRuntimeData> storedChunks;
    Ref<LowPolyTerrain> terrain;
    std::vector<int> pairedChunks;  ///< Indices into both lists of chunks.
    std::vector<int> chunksInTransition;
    Ref<Camera> camera;
    RandomGenerator picks;
    double nextLookAt = 0.0;  ///< Game time.
};

}  // namespace kv
