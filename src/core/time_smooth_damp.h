#pragma once

#include "engine/math/math.h"

namespace kv::HollowfenTools {

/// A value that glides towards its target. A `TimeManager` advances it, or its owner does.
class TimeSmoothDamp {
public:
    enum class UpdateTime { ScaledTime, UnscaledTime, FixedTime, Custom };

    float speed = 0.2f;  ///< Smooth time (s).
    bool active = true;
    UpdateTime updateTime = UpdateTime::ScaledTime;
    float CustomDeltaTime = 0.01f;  ///< Seconds.
    float MaxSpeed = kInfinity;     ///< Units a second.

    virtual ~TimeSmoothDamp() = default;

    virtual void Update() = 0;
    void UpdateIfActive() {
        if (active) Update();
    }
    /// The step of the chosen clock (s).
    float GetUpdateTime() const;
};

template <class T>
class TimeSmoothDampOf : public TimeSmoothDamp {
public:
    T currentValue{};
    T targetValue{};

protected:
    T velocity = T{} * 0.0f;  ///< The default of a rotation is not zero.
};

class FloatSmoothDamp final : public TimeSmoothDampOf<float> {
public:
    void Update() override;
};

class Vector2SmoothDamp final : public TimeSmoothDampOf<Vec2> {
public:
    void Update() override;
};

class Vector3SmoothDamp final : public TimeSmoothDampOf<Vec3> {
public:
    void Update() override;
};

/// Smooths each component on its own, and does not normalise the result.
class QuaternionSmoothDamp final : public TimeSmoothDampOf<Quat> {
public:
    void Update() override;
    /// Takes each component as an angle in degrees.
    void UpdateAngle();

private:
    void MoveTo(Quat target);
};

}  // namespace kv::HollowfenTools
