/*
 * Works out one yaw per frame and writes it to the object, with `yaw` and `speed` carried across
 * both branches, so that a change of view goes on from the present angle and pace.
 */
#include "garage/turntable.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "garage/garage_camera.h"

namespace kv {
namespace {

constexpr float kRestYaw = 12.0f;  ///< Shows a little more of the side.
constexpr float kSettleSeconds = 0.4f;

}  // namespace

void Turntable::OnFrame() {
    const float dt = Time::Delta();
    if (garageCamera->inCinematicMode) {
        speed = Lerp(speed, showSpeed, dt / kSettleSeconds);
        // Wrapping keeps the angle small: 359.9 plus 0.15 becomes 0.05.
        yaw = Repeat(yaw + speed * dt, 360.0f);
    } else {
        const bool fromBehind = garageCamera->camPositionTarget == garageCamera->SpoilerPos;
        yaw = SmoothDampAngle(yaw, kRestYaw + (fromBehind ? 180.0f : 0.0f), speed, kSettleSeconds, dt);
    }
    Owner().SetLocalRotation(Euler(0.0f, yaw, 0.0f));
}

}  // namespace kv
