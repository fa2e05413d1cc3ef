#pragma once

#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/render/bounds.h"
#include "engine/scene/object.h"

namespace kv {

/// Scatters rocks where noise is high, at the places where dropped cubes come to rest.
class LevelObjectsSpawner final : public Component {
public:
    struct SpawnPool {
        std::vector<Builder> objectsToSpawn;
        LayerMask destroyLevel = 0;
        bool isEnabled = false;
        float freezeAfterTime = 0.0f;
    };

    Vec2 SpawnerSize{10.0f};          ///< Along x and z (m).
    float minDistanceBetween = 1.0f;  ///< The grid's step (m).
    float sensetivity = 0.5f;         ///< The least noise, 0..1, that gets a rock.
    int MaxSimulationSteps = 5000;
    std::vector<Builder> Rocks;
    std::vector<SpawnPool> spawns;  ///< Nothing reads these.

    /// Gives the new "Pool" object. Throws `std::invalid_argument` without rocks, or for a step that is not above 0.
    Object& SpawnMe();
    /// The box to show a designer.
    Bounds Area() const;
};

}  // namespace kv
