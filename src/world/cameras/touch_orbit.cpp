/*
 * Keeps the wanted angles and distance apart from the present ones: gestures change the wanted
 * values at once, and damping draws the present ones after them. `StartAt` seeds both sides.
 * `Turn` then reads the gestures, so calling it before `Zoom` lets a pinch count in the same
 * frame.
 */
#include "world/cameras/touch_orbit.h"

#include "engine/input/gestures.h"
#include "engine/time/time.h"

namespace kv {
namespace {

constexpr float kDegreesPerPixel = 0.1f;
constexpr float kMaxRoll = 15.0f;
constexpr float kMinPitch = 1.0f;
constexpr float kMaxPitch = 55.0f;
constexpr float kNearest = 5.0f;    // m
constexpr float kFarthest = 60.0f;  // m

// Smoothing times (s)
constexpr float kTurnTime = 0.3f;
constexpr float kRollTime = 0.15f;
constexpr float kZoomTime = 0.5f;

}  // namespace

void TouchOrbit::StartAt(Quat rotation, float distance) {
    const Vec3 angles = EulerAngles(rotation);
    *this = {};
    // The reset above also drops the roll and the damping velocities of an earlier use, so the
    // view starts at rest.
    ox = angles.y;
    oy = DeltaAngle(0.0f, angles.x);  // Read as 359, a nose that is slightly up would count as the steepest view.
    dif = {ox, oy, angles.z};
    targetDistance = distance;
}

Quat TouchOrbit::Turn() {
    const Gesture gesture = Gesture::Read();
    toCameraRotationZ = Clamp(toCameraRotationZ + gesture.twist, -kMaxRoll, kMaxRoll);
    dif.x += gesture.drag.x * kDegreesPerPixel;
    dif.y = Clamp(dif.y - gesture.drag.y * kDegreesPerPixel, kMinPitch, kMaxPitch);
    // Distances are negative, so the farthest is the lower bound: -10 with a ratio of 0.4 gives
    // -4, which is held at -5.
    targetDistance = Clamp(gesture.pinchRatio * targetDistance, -kFarthest, -kNearest);

    oy = SmoothDampAngle(oy, dif.y, turnVelocity.x, kTurnTime, Time::RealDelta());
    ox = SmoothDampAngle(ox, dif.x, turnVelocity.y, kTurnTime, Time::RealDelta());
    toZ = SmoothDampAngle(toZ, toCameraRotationZ, turnVelocity.z, kRollTime, Time::RealDelta());
    return Euler(oy, ox, toZ);
}

Vec3 TouchOrbit::Zoom(Vec3 localPosition, Vec2 across) {
    return SmoothDamp(localPosition, Vec3(across, targetDistance), zoomVelocity, kZoomTime, Time::RealDelta());
}

}  // namespace kv
