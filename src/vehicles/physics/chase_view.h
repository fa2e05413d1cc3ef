#pragma once

#include "engine/math/math.h"

namespace kv {

class Kivo_CarControllerV3;
class Object;

/// The view from behind a car: it closes in and widens with speed, and leans into a slide.
struct ChaseView {
    float TPSDistance = 6.0f;      ///< m.
    float TPSHeight = 2.0f;        ///< m.
    float TPSTiltMaximum = 15.0f;  ///< Degrees of roll from sliding sideways.
    float TPSTiltMultiplier = 2.0f;
    float TPSYawAngle = 0.0f;     ///< Despite its name, added to the roll (degrees).
    float TPSPitchAngle = 7.0f;   ///< Added after aiming at the car; positive looks down (degrees).
    float TPSOffsetX = 0.0f;      ///< Along the view's own right (m).
    float TPSOffsetY = 0.5f;      ///< Along its up (m).
    float TPSMinimumFOV = 50.0f;  ///< At a standstill (degrees).
    float TPSMaximumFOV = 70.0f;  ///< From 150 km/h on.

    float playerSpeed = 0.0f;         ///< Smoothed (km/h).
    Vec3 playerVelocity;              ///< In the car's own axes (m/s).
    float targetFieldOfView = 60.0f;  ///< What the camera eases to (degrees).
    float TPSTiltAngle = 0.0f;        ///< This frame's roll.
    Vec3 targetPosition;              ///< Before the two offsets.
    Quat wantedRotation;              ///< The car's, turned round while it reverses.
    Quat currentRotation;             ///< The heading that the view has.

protected:
    /// What is left of the distance, the height and the pitch from 100 km/h on.
    static constexpr float kShareAtSpeed = 0.75f;

    static Quat HeadingOf(const Kivo_CarControllerV3& car);
    /// Lets the object between rig and camera drift back to rest over `deltaTime` (s).
    static void SettlePivot(Object& pivot, float deltaTime);

    /// Reads the car's motion, and eases `fieldOfView` to its target.
    void Track(const Kivo_CarControllerV3& car, float& fieldOfView);
    /// Puts the rig behind the car as seen along `heading`, and chooses the field of view.
    void PlaceBehind(const Kivo_CarControllerV3& car, Quat heading, Object& rig);
    Vec3 PointBehind(Vec3 carPosition, Quat heading, float share) const;
};

}  // namespace kv
