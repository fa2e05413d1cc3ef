/*
 * Records a car's body pose and steering angle at each physics step and replays them on a vehicle.
 * New states gather in recordStates and reach states, the list that is replayed, when FinishRecord
 * is called.
 */
#include "race/ghosts/track_ghost.h"

#include "engine/base/containers.h"
#include "engine/physics/rigid_body.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

void TrackGhost::GhostState::PlayState(Kivo_CarControllerV3& vehicle) const {
    vehicle.rigid->Teleport({bodyPosition, bodyRotation});
    vehicle.steerAngle = wheelsAngle;
}

void TrackGhost::Init(const Kivo_CarControllerV3& vehicle) {
    recordStates.clear();
    AddState(vehicle);
}

void TrackGhost::AddState(const Kivo_CarControllerV3& vehicle) {
    recordStates.push_back({vehicle.rigid->Position(), vehicle.rigid->Rotation(), vehicle.steerAngle});
}

void TrackGhost::FinishRecord(float raceResult) {
    // The exchange replaces the previous ghost and leaves recordStates empty.
    states = std::exchange(recordStates, {});
    result = raceResult;
}

void TrackGhostManager::StartReplay() {
    currentState = 0;
    if (!ghost->states.empty()) ghost->states.front().PlayState(*vehicleManager->vehicle);
}

void TrackGhostManager::OnPhysicsStep() {
    if (recording) ghost->AddState(*vehicleManager->vehicle);
    // Recording comes first, so it stores the pose from before the replay moves the car. After the
    // last state the index is out of range, and the car is no longer moved.
    if (replaying && HasIndex(ghost->states, currentState)) {
        ghost->states[currentState++].PlayState(*vehicleManager->vehicle);
    }
}

}  // namespace kv
