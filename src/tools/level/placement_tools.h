#pragma once

#include <vector>
#include "engine/scene/object.h"

namespace kv {

/// Scatters rocks by noise, where cubes dropped over its area come to rest.
class LevelObjectsSpawner final : public Component {
public:
    struct SpawnPool {
        std::vector<Builder> objectsToSpawn;
        std::uint32_t destroyLevel = 0;  ///< A layer mask.
        bool isEnabled = false;
        float freezeAfterTime = 0.0f;
    };

    Vec2 SpawnerSize{10.0f};          ///< Along x and z (m).
    float minDistanceBetween = 1.0f;  ///< m.
    float sensetivity = 0.5f;         ///< The least noise value that gets a rock.
    int MaxSimulationSteps = 5000;
    std::vector<Builder> Rocks;
    std::vector<SpawnPool> spawns;  ///< Nothing reads it.

    void SpawnMe();
};

/// Fills its object with copies of a template. All rows and layers share their positions.
class GridLayout3D final : public Component {
public:
    glm::ivec3 layout{0};
    Builder Prefab;

    void Calculate();
};

/// Lines up its children.
class Layout3D final : public Component {
public:
    void SetOffset(Vec3 value);
    void UpdateChildrens();
    void RandomizeIerarhcy();
    void RandomizeRotation();

private:
    Vec3 offset;
};

/// Keeps turning towards a target.
class lay final : public Component {
public:
    Ref<Object> target;
    float speed = 0.0f;  ///< rad/s.

    void OnFrame() override;
};

/// The points that a road runs through, in world space.
class RoadMarkers final : public Component {
public:
    std::vector<Vec3> positions;
};

/// Turns a road's markers into waypoint triggers under its object, and back.
class RoadImportExport final : public Component {
public:
    Ref<RoadMarkers> road;

    void ExportFromRoad();
    void ImportToRoad();
    /// Reverses the children, when there are at least three.
    void Reorder();
};

/// Steps the physics without running the scene, so that loose objects settle.
void SettlePhysics(int steps);

}  // namespace kv
