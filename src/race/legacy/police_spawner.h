#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kv {

class CarGameManager;
class Kivo_AIWaypointsContainer;
class LevelManager;

/// Releases a chase's police cars one by one, each at the next spawn point that is out of the player's sight.
class PoliceSpawner final : public Component {
public:
    /// The first car comes at once, and each further one `duration` game seconds later.
    void StartSpawning(int count, float duration, Object& playerPos, Ref<Kivo_AIWaypointsContainer> waypoints, int dif,
                       LevelManager& levelManager);
    Routine SpawnMe(int count, float duration);
    /// Places no car when every point from `lastSpawnPos` on is too near.
    void Spawn(int id);
    /// The cars stop where they are.
    void FinishChase();
    /// The next scan begins after point `i`.
    void countPlus(int i);

    // Set by the scene
    Builder PoliceCar;  ///< Puts a `CarGameManager` and a controller on the object.
    std::vector<Ref<Object>> spawPos;

    Ref<Object> Player;
    Ref<LevelManager> lm;
    std::vector<Ref<CarGameManager>> policeCars;
    int lastSpawnPos = 0;  ///< Where the next scan begins.

    // Nothing reads these.
    Ref<Kivo_AIWaypointsContainer> wc;
    int difficult = 0;

private:
    void Release(Vec3 position);
};

}  // namespace kv
