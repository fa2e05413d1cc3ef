#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

/// A place on a car from which `Kivo_Camera` can hang.
class Kivo_CameraMount : public Component {
public:
    /// Restarts the interpolation of the car's body, so that the view starts from a settled pose.
    void FixShake();

private:
    Routine Resettle();

    RoutineHandle resettling;
};

class Kivo_HoodCamera final : public Kivo_CameraMount {};
class Kivo_WheelCamera final : public Kivo_CameraMount {};

/// A spectator at the roadside, who watches the car pass and then hurries on ahead of it.
class Kivo_FixedCamera final : public Component {
public:
    float maxDistance = 50.0f;  ///< From the car, before it moves on (m).
    bool canTrackNow = false;
    Ref<Object> target;

    void ChangePosition();

private:
    void OnLateFrame() override;
};

/// Circles slowly round the car, carrying `pivot` at a distance.
class Kivo_CinematicCamera final : public Component {
public:
    float targetFOV = 30.0f;    ///< Degrees.
    float circleSpeed = 12.0f;  ///< Degrees a second.
    Ref<Object> pivot;          ///< A child.
    Ref<Object> target;

private:
    void OnLateFrame() override;

    float yaw = 0.0f;
};

}  // namespace kv
