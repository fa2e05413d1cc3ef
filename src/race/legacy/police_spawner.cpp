/*
 * Sends out police cars at intervals, at points away from the player, and stops them when the
 * chase ends. `StartSpawning` stores the shared state before its routine starts, since every
 * `Spawn` reads the player, the level and the scan position from it.
 */
#include "race/legacy/police_spawner.h"

#include "core/game_session_settings.h"
#include "engine/base/containers.h"
#include "engine/math/random.h"
#include "race/legacy/car_game_manager.h"
#include "race/level_manager.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "world/layers.h"

namespace kv {
namespace {

constexpr float kSightRange = 50.0f;  ///< m.

}  // namespace

void PoliceSpawner::StartSpawning(int count, float duration, Object& playerPos,
                                  Ref<Kivo_AIWaypointsContainer> waypoints, int dif, LevelManager& levelManager) {
    // Cars of an earlier chase are only forgotten here, so `FinishChase` no longer reaches them.
    policeCars.clear();
    lm = levelManager;
    difficult = dif;
    wc = std::move(waypoints);
    Player = playerPos;
    lastSpawnPos = Random::Range(0, Count(spawPos));
    StartRoutine(SpawnMe(count, duration));
}

Routine PoliceSpawner::SpawnMe(int count, float duration) {
    for (int id = 0; id < count; ++id) {
        Spawn(id);
        // The wait follows a turn that placed no car as well, so fewer than `count` cars may come.
        co_await Seconds(duration);
    }
}

void PoliceSpawner::Spawn(int /*id*/) {
    if (!Player) return;
    for (int i = lastSpawnPos; i < Count(spawPos); ++i) {
        const Vec3 offset = spawPos[i]->Position() - Player->Position();
        // Squares are compared to spare a root: an offset of (30, 0, 40) gives 2500, exactly the
        // limit, and is still too near.
        if (glm::dot(offset, offset) <= Square(kSightRange)) continue;
        countPlus(i);
        return Release(spawPos[i]->Position());
    }
}

void PoliceSpawner::Release(Vec3 position) {
    Object& object = Object::Instantiate("Police", nullptr, [&](Object& made) {
        PoliceCar(made);
        made.SetPose({position, {}});
    });
    object.tag = Tag::kBot;

    auto& car = object.Get<CarGameManager>();
    car.GameMode = lm->getSessionSettings().GameMode;
    car.Setup(/*initAuto=*/false);
    car.lm = lm;
    // `Setup` takes control away, so it is given back only afterwards.
    car.carController->canControl = true;
    car.isBot = true;
    policeCars.emplace_back(car);
    lm->CheckFlares();
}

void PoliceSpawner::FinishChase() {
    for (const auto& car : policeCars) {
        // A car may have been destroyed during the chase.
        if (car) car->carController->canControl = false;
    }
}

void PoliceSpawner::countPlus(int i) {
    // Of 5 points, 3 follows 2, and 0 follows 4.
    lastSpawnPos = i + 1 < Count(spawPos) ? i + 1 : 0;
}

}  // namespace kv
