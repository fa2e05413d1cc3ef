/*
 * Stores the driver's inputs and the wheel commands as two separate timelines, one entry a call
 * and four entries a call, so an index means the same moment in both only if they are recorded
 * equally often.
 */
#include "vehicles/physics/legacy/wheel_recorder.h"

#include "engine/physics/rigid_body.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {

WheelRecorder::WheelRecorder(Vec3 position, Quat rotation, std::span<const Ref<Kivo_WheelCollider>> wheels)
    : startPos(position), startRot(rotation) {
    for (int i = 0; i < kWheels; ++i) wc[i] = wheels[i]->wheelCollider();
    startVelocity = wc.front()->Body()->Velocity();
}

void WheelRecorder::SetKey(float gasInput, float brakeInput, float handbrakeInput, float steerInput) {
    gas.push_back(gasInput);
    brake.push_back(brakeInput);
    handbrake.push_back(handbrakeInput);
    steer.push_back(steerInput);
}

void WheelRecorder::RecordWheel() {
    for (const Ref<WheelCollider>& wheel : wc) {
        bTorque.push_back(wheel->brakeTorque);
        mTorque.push_back(wheel->motorTorque);
        sAngle.push_back(wheel->steerAngle);
    }
}

void WheelRecorder::ReplayWheel(int s) const {
    for (int i = 0; i < kWheels; ++i) {
        // Step 2 starts at entry 2 * 4 = 8, so its wheel 1 is entry 9; `at` throws for a step that
        // was not recorded.
        wc[i]->brakeTorque = bTorque.at(s * kWheels + i);
        wc[i]->motorTorque = mTorque.at(s * kWheels + i);
        wc[i]->steerAngle = sAngle.at(s * kWheels + i);
    }
}

}  // namespace kv
