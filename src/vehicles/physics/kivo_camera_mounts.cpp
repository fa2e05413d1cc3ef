/*
 * Moves the mounts that the camera can take its pose from. The roadside one stays where it is and
 * turns towards its target until that is more than `maxDistance` away, then jumps ahead of it; the
 * circling one sits on its target and turns at a steady rate. Without a target neither moves.
 */
#include "vehicles/physics/kivo_camera_mounts.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {
namespace {

const Vec3 kRoadsideOffset{5.0f, 3.0f, 30.0f};  // From the car, along its heading (m).
constexpr float kClearance = 0.5f;              // From whatever stands in the way (m).

Quat LevelHeadingOf(const Object& car) {
    return Euler(0.0f, EulerAngles(car.Rotation()).y, 0.0f);
}

}  // namespace

void Kivo_CameraMount::FixShake() {
    resettling.Stop();
    resettling = StartRoutine(Resettle());
}

Routine Kivo_CameraMount::Resettle() {
    const Ref<RigidBody> body = Owner().FindInParents<RigidBody>();
    // Off for one physics step and then on, whatever it was before.
    for (const bool interpolate : {false, true}) {
        co_await NextPhysicsStep();
        if (body) body->interpolate = interpolate;
    }
}

void Kivo_FixedCamera::ChangePosition() {
    if (!target) return;
    // Pitch and roll are left out, so a car on its roof still gets a spot 3 m above it.
    const Vec3 wanted = target->Position() + LevelHeadingOf(*target) * kRoadsideOffset;
    const auto hit = Physics::Linecast(target->Position() + kUp, wanted, {.bodies = false});
    Owner().SetPosition(hit ? hit->point + hit->normal * kClearance : wanted);
}

void Kivo_FixedCamera::OnLateFrame() {
    if (!canTrackNow || !target) return;
    if (glm::distance(Owner().Position(), target->Position()) > maxDistance) ChangePosition();
    Owner().LookAt(target->Position());
}

void Kivo_CinematicCamera::OnLateFrame() {
    if (!target) return;
    yaw = Repeat(yaw + circleSpeed * Time::Delta(), 360.0f);
    Owner().SetPose({target->Position(), Euler(0.0f, yaw, 0.0f)});
}

}  // namespace kv
