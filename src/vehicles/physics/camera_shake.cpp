/*
 * Pulls the camera's local position towards a random jolt, scaled by speed and impact, and eases
 * it back towards zero between jolts.
 */
#include "vehicles/physics/camera_shake.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {

void CameraShake::Rattle(Object& camera, float speedShare, float impact) {
    const auto atSpeed = [speedShare](Vec2 range) { return Lerp(range.x, range.y, speedShare); };
    // Cleared in every call, so a jolt is the target for one frame only.
    temps = {};
    if (Time::Now() - lastShakeTime > atSpeed(MinMaxShakeTimeout)) {
        lastShakeTime = Time::Now();
        temps = shakeDice.InsideUnitSphere() * atSpeed(MinMaxShakeMagnitude);
        temps += shakeDice.InsideUnitSphere() * impact;
    }
    camera.SetLocalPosition(
        SmoothDamp(camera.LocalPosition(), temps, refShake, atSpeed(MinMaxShakeSpeed), Time::Delta()));
}

}  // namespace kv
