/*
 * Moves smoothed values one step towards their targets. Each update takes its time step from the
 * clock chosen in the settings and leaves its velocity for the next one, so the motion stays
 * smooth when the target moves.
 */
#include "core/time_smooth_damp.h"

#include "engine/time/time.h"

namespace kv::HollowfenTools {
namespace {

/// `MaxSpeed` limits the whole vector, not each axis.
template <class Vector>
Vector Damp(const TimeSmoothDamp& settings, Vector current, Vector target, Vector& velocity) {
    // With a `speed` of 0.2 s and a `MaxSpeed` of 10, the target is pulled in to at most 2 units
    // away. Clamping each axis instead would bend the path and let diagonals go faster.
    const Vector reachable = current + ClampLength(target - current, settings.MaxSpeed * settings.speed);
    for (int axis = 0; axis < Vector::length(); ++axis) {
        current[axis] =
            SmoothDamp(current[axis], reachable[axis], velocity[axis], settings.speed, settings.GetUpdateTime());
    }
    return current;
}

}  // namespace

float TimeSmoothDamp::GetUpdateTime() const {
    switch (updateTime) {
        case UpdateTime::ScaledTime: return Time::Delta();
        case UpdateTime::UnscaledTime: return Time::RealDelta();
        case UpdateTime::FixedTime: return Time::kPhysicsStep;
        default: return CustomDeltaTime;
    }
}

void FloatSmoothDamp::Update() {
    currentValue = SmoothDamp(currentValue, targetValue, velocity, speed, GetUpdateTime(), MaxSpeed);
}

void Vector2SmoothDamp::Update() {
    currentValue = Damp(*this, currentValue, targetValue, velocity);
}

void Vector3SmoothDamp::Update() {
    currentValue = Damp(*this, currentValue, targetValue, velocity);
}

void QuaternionSmoothDamp::Update() {
    MoveTo(targetValue);
}

void QuaternionSmoothDamp::UpdateAngle() {
    Quat nearest;
    // Aims at the nearest equal angle: from 350 to 10 the difference is 20, so the aim is 370 and
    // the value does not turn back through 340 degrees.
    for (int i = 0; i < Quat::length(); ++i) nearest[i] = currentValue[i] + DeltaAngle(currentValue[i], targetValue[i]);
    MoveTo(nearest);
}

void QuaternionSmoothDamp::MoveTo(Quat target) {
    for (int i = 0; i < Quat::length(); ++i) {
        currentValue[i] = SmoothDamp(currentValue[i], target[i], velocity[i], speed, GetUpdateTime(), MaxSpeed);
    }
}

}  // namespace kv::HollowfenTools
