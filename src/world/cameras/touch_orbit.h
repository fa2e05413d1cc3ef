#pragma once

#include "engine/math/math.h"

namespace kv {

/// The angles and the distance from which the player looks at a car: drag turns, pinch zooms and twist rolls. It runs
/// on real time, so it works while the game is paused.
struct TouchOrbit {
    Vec3 dif;                        ///< The wanted yaw (x) and pitch (y), in degrees.
    float toCameraRotationZ = 0.0f;  ///< The wanted roll.
    float targetDistance = -10.0f;   ///< Along the view's axis; negative lies before the car (m).
    float ox = 0.0f;                 ///< The present yaw,
    float oy = 0.0f;                 ///< pitch
    float toZ = 0.0f;                ///< and roll.

    void StartAt(Quat rotation, float distance);
    /// Takes this frame's gestures, and gives the rotation of the pivot.
    Quat Turn();
    /// A step of the camera's position under the pivot towards `targetDistance`, at that sideways place.
    Vec3 Zoom(Vec3 localPosition, Vec2 across);

private:
    Vec3 turnVelocity;
    Vec3 zoomVelocity;
};

}  // namespace kv
