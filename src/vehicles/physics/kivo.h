#pragma once

#include <string>

#include "engine/scene/object.h"
#include "vehicles/physics/kivo_recorder.h"

/// The door to the vehicle physics.
namespace kv::Kivo {

/// Makes a root object of that name from a car's template, which must put the controller on the object itself.
/// `position` is that of the car's origin, which lies at the height of its hubs.
Kivo_CarControllerV3& SpawnKivo(std::string name, const Builder& carTemplate, Vec3 position, Quat rotation,
                                bool registerAsPlayer, bool controllable, bool engineRunning);

// The scene manager's recorder

void StartStopRecord();
void StartStopReplay();
void StartStopReplay(std::shared_ptr<Kivo_Recorder::Recorded> record);
/// Of the shared records; an index that they lack changes nothing.
void StartStopReplay(int index);
void StopRecordReplay();

}  // namespace kv::Kivo
