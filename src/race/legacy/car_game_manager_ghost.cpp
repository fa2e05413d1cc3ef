/*
 * Records a drive one frame per physics step, and turns a car into a bare model that replays such
 * a drive. `StartRecord` fills `Inputs`, which `SaveData` packs into a record; `MakeCarGhost`
 * unpacks a record into `Inputs3`, which `GhostPlay` applies. Frames carry no time of their own
 * here: playback keeps pace because both routines advance by the physics step.
 */
#include "race/legacy/car_game_manager.h"

#include "engine/base/containers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_create_audio_source.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "world/layers.h"

namespace kv {
namespace {

constexpr float kRunOutTime = 2.0f;  ///< Recorded after the finish (s).

/// Only the body and the wheels move with a ghost, so its sounds and lamps go too.
void StripToModels(Kivo_CarControllerV3& controller) {
    Object& car = controller.Owner();
    // The wheels are reached through the controller, so it has to be destroyed last.
    for (const auto& wheel : controller.allWheelColliders) wheel->Owner().Destroy();
    if (auto* collider = car.FindInChildren<Collider>()) collider->Destroy();
    if (Object* sounds = car.FindChild(Kivo_CreateAudioSource::kContainerName)) sounds->Destroy();
    if (auto* lights = car.FindInChildren<LightSystem>()) lights->Owner().SetActive(false);
    controller.rigid->Destroy();
    controller.Destroy();
}

}  // namespace

Routine CarGameManager::StartRecord() {
    for (int runOut = RoundToInt(kRunOutTime / Time::kPhysicsStep); runOut > 0;) {
        Inputs.push_back(GhostFrame::Of(*carTransform, WheelModelsOf(*carController)));
        // The countdown stands still while the race runs. With a step of 0.02 s it would be 100
        // frames.
        if (!isRacingNow) --runOut;
        co_await NextPhysicsStep();
    }
    if (saveThisToGhost) OnGhostRecorded.Raise(SaveData());
}

CarGameManager::Ghost CarGameManager::SaveNewGhost(std::span<const CarPositions> frames) {
    return {GhostPath::Of(frames)};
}

CarGameManager::Ghost CarGameManager::SaveData() const {
    Ghost record = SaveNewGhost(Inputs);
    record.time = time;
    record.CarPosition = carPositionId;
    record.Vehicle = Vehicle;
    record.StylingItems = StylingItems;
    // The frame keys are copied from the path, which must be filled by then.
    record.GhostToFramekeys();
    return record;
}

void CarGameManager::MakeCarGhost(Ghost record) {
    StopRoutines();  // A recording under way is about to lose its controller.
    ghost = std::move(record);
    ShowStyling(ghost.StylingItems);
    PaintCarToGhost();
    BindController();
    // The wheel models are found through the controller, so this must precede `StripToModels`.
    WheelModels = WheelModelsOf(*carController);
    StripToModels(*carController);

    // Without the player's tag the ghost can neither pass checkpoints nor shake the camera.
    Owner().tag = Tag::kUntagged;
    isGhost = true;
    Inputs3 = GetData(ghost);
    time = ghost.time;
    StartRoutine(GhostPlay(1));
}

Routine CarGameManager::GhostPlay(int length) {
    // An empty record gives a length of 0, and the car stays where it is.
    for (int i = 0; i < std::min(length, Count(Inputs3)); ++i) {
        Inputs3[i].ApplyTo(*carTransform, WheelModels);
        co_await NextPhysicsStep();
    }
}

}  // namespace kv
