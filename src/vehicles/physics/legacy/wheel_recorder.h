#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"

namespace kv {

class Kivo_WheelCollider;
class WheelCollider;

/// The older controller's recorder: the driver's inputs, and what each of four wheels was told in each step.
class WheelRecorder {
public:
    static constexpr int kWheels = 4;

    /// `wheels` are at least four.
    WheelRecorder(Vec3 position, Quat rotation, std::span<const Ref<Kivo_WheelCollider>> wheels);

    void SetKey(float gasInput, float brakeInput, float handbrakeInput, float steerInput);
    /// In the order of `SetKey`.
    std::array<float, 4> GetKey(int i) const { return {gas.at(i), brake.at(i), handbrake.at(i), steer.at(i)}; }

    void RecordWheel();
    void ReplayWheel(int s) const;
    /// In steps.
    int Length() const { return static_cast<int>(bTorque.size()) / kWheels; }

    Vec3 startPos;
    Quat startRot;
    Vec3 startVelocity;

private:
    std::array<Ref<WheelCollider>, kWheels> wc;
    std::vector<float> gas, brake, handbrake, steer;
    std::vector<float> bTorque, mTorque, sAngle;  ///< Four entries to a step.
};

}  // namespace kv
