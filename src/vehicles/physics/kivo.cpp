/*
 * Builds a car from a template and brings it into the state the caller asks for, and passes
 * recording and replay calls on to the scene manager's recorder, which must be set by then.
 */
#include "vehicles/physics/kivo.h"

#include "engine/base/containers.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_scene_manager.h"

namespace kv::Kivo {

Kivo_CarControllerV3& SpawnKivo(std::string name, const Builder& carTemplate, Vec3 position, Quat rotation,
                                bool registerAsPlayer, bool controllable, bool engineRunning) {
    Object& object = Object::Instantiate(std::move(name), nullptr, [&](Object& made) {
        carTemplate(made);
        // Set after the template has run, so a pose that the template gives the root does not
        // last.
        made.SetPose({position, rotation});
    });
    object.SetActive(true);

    auto& car = object.Get<Kivo_CarControllerV3>();
    // Settled before the car is registered, so the scene manager does not take up a player with
    // the template's setting.
    car.canControl = controllable;
    if (registerAsPlayer) Kivo_SceneManager::Instance().RegisterPlayer(car);
    if (engineRunning) {
        car.StartEngine(/*instantStart=*/true);
    } else {
        car.KillEngine();
    }
    return car;
}

void StartStopRecord() {
    Kivo_SceneManager::Instance().recorder->Record();
}

void StartStopReplay() {
    Kivo_SceneManager::Instance().recorder->Play();
}

void StartStopReplay(std::shared_ptr<Kivo_Recorder::Recorded> record) {
    Kivo_SceneManager::Instance().recorder->Play(std::move(record));
}

void StartStopReplay(int index) {
    const auto& records = Kivo_Records::Instance().records;
    if (HasIndex(records, index)) StartStopReplay(records[index]);
}

void StopRecordReplay() {
    Kivo_SceneManager::Instance().recorder->Stop();
}

}  // namespace kv::Kivo
