#include "race/level_manager.h"

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/physics/wheel_collider.h"
#include "race/game_mode.h"
#include "race/legacy/car_game_manager.h"
#include "race/scene_objects.h"
#include "vehicles/vehicle_manager.h"

namespace kv {
namespace {

constexpr float kCarClearance = 6.5f;  ///< Between the middles of two cars of any length (m).
constexpr float kStepBack = 0.5f;      ///< m.

/// `place`, or the nearest one behind it where no car stands.
Pose ClearOf(const std::vector<Ref<VehicleManager>>& cars, Pose place) {
    const auto inTheWay = [&place](const Ref<VehicleManager>& car) {
        return glm::distance(car->Owner().Position(), place.position) < kCarClearance;
    };
    while (FindIf(cars, inTheWay)) place.position -= place.rotation * kForward * kStepBack;
    return place;
}

}  // namespace

CarGameManager* LevelManager::LoadBoss(int spawnIndex) {
    if (!gameManager->enemy) return nullptr;
    const Pose place = ClearOf(CurrentGameMode->RaceCars, sceneObjects->GetSpawnPose(spawnIndex));
    const Object& object = Object::Instantiate("Boss", nullptr, [&](Object& made) {
        gameManager->enemy(made);
        // A car's origin is at the height of its hubs.
        made.SetPose({place.position + kUp * made.FindInChildren<WheelCollider>()->radius, place.rotation});
    });

    auto& boss = object.Get<CarGameManager>();
    boss.GameMode = settings->GameMode;
    boss.Setup(/*initAuto=*/false);
    boss.carPositionId = spawnIndex;
    boss.SetLM(*this);
    return &boss;
}

}  // namespace kv
