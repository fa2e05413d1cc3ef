/*
 * Notes the body's pose and motion on creation for Play to restore, and while record is set
 * gathers a motion sample in each physics step for Revel to feed back.
 */
#include "race/replay/light_obstacle_recorder.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace kv {

void LightObstacleRecorder::OnCreate() {
    r = Owner().Get<RigidBody>();
    Record();
}

void LightObstacleRecorder::OnPhysicsStep() {
    if (record) RigidBodies.push_back(Kivo_Recorder::PlayerRigidBody::Of(*r));
}

void LightObstacleRecorder::Record() {
    startPos = Kivo_Recorder::PlayerTransform::Of(*r);
    startVelocity = Kivo_Recorder::PlayerRigidBody::Of(*r);
}

void LightObstacleRecorder::Play() {
    startVelocity.ApplyTo(*r);
    startPos.ApplyTo(*r);
}

void LightObstacleRecorder::Stop() {
    record = false;
    StopRoutines();
}

Routine LightObstacleRecorder::Revel() {
    // A copy, because RigidBodies may change while the routine waits between steps.
    const auto motions = RigidBodies;
    for (const auto& motion : motions) {
        motion.ApplyTo(*r);
        co_await NextPhysicsStep();
    }
    Play();
}

}  // namespace kv
