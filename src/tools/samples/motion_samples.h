#pragma once

#include "engine/math/bezier_spline.h"
#include "engine/scene/component.h"

namespace kv::samples {

/// Compares two ways of asking whether two objects are near each other.
class DistanceTest final : public Component {
public:
    Ref<Object> cube;
    Ref<Object> sphere;
    float targetDistance = 0.0f;  ///< m
    bool VectorDistance = false;
    bool Magnitude = false;

private:
    void OnFrame() override;
};

/// Stands on the unit circle.
class OffsetTest final : public Component {
public:
    float angle = 0.0f;  ///< rad

    /// The point of the unit diamond at that many degrees from +y; zero beyond half a turn.
    static Vec2 GetOffsetByRotation(float degrees);
    static float map(float value, float inMin, float inMax, float outMin, float outMax);

private:
    void OnFrame() override;
};

class InterpolationTest final : public Component {
public:
    enum class InteroilationType { Linear, Ease, Cubic };

    Vec3 to;
    float speed = 2.0f;  ///< Progress per second.
    InteroilationType interoilationType = InteroilationType::Linear;

    /// Again from where it started.
    void Run();

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 startPos;
    float time = 0.0f;
};

/// Leans with the device.
class GyroTest final : public Component {
public:
    /// From the sensor's handedness to the scene's.
    static Quat ConvertAttitude(Quat attitude) { return {-attitude.w, attitude.x, attitude.y, -attitude.z}; }

private:
    void OnFrame() override;
};

/// Cuts the first segment of a spline in two at its middle.
class Test final : public Component {
public:
    BezierSpline Spline;  ///< Keeps the first half.
    BezierSpline copy;    ///< Gets the second.
    int tt = 0;

private:
    void OnCreate() override;
    Routine Mark();
};

/// Stands where a follower of the spline would be after 3.4 s.
class Test2 final : public Component {
public:
    BezierSpline spline;
    float speed = 1.0f;   ///< m/s
    float offset = 0.0f;  ///< The spline's parameter there, 0..1.

private:
    void OnCreate() override;
};

}  // namespace kv::samples
