#pragma once

#include "engine/math/random.h"

namespace kv {

class Object;

/// Rattles a camera about its rest position. Each pair holds the value at a standstill, then at top speed.
struct CameraShake {
    Vec2 MinMaxShakeMagnitude{0.0f, 0.4f};  ///< m.
    Vec2 MinMaxShakeTimeout{0.2f, 0.125f};  ///< Between two jolts (s).
    Vec2 MinMaxShakeSpeed{0.2f, 0.125f};    ///< Smoothing time (s).
    float lastShakeTime = 0.0f;             ///< Game time.

protected:
    /// Once a frame. `speedShare` is the speed over the top speed; `impact` widens the jolt (m).
    void Rattle(Object& camera, float speedShare, float impact = 0.0f);

    Vec3 temps;     ///< This frame's jolt; zero between two.
    Vec3 refShake;  ///< The camera's local velocity.

private:
    RandomGenerator shakeDice;
};

}  // namespace kv
