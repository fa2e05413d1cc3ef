/*
 * Flies a rigid body after a target by forces in the physics step. Move pushes it along the line
 * to the target, harder or softer by distance, and Stabilise then levels it, even without a
 * target.
 */
#include "world/cameras/legacy/copter_cam.h"

#include "core/my_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kStartDrag = 20.0f;
constexpr float kMultiplierTime = 0.75f;  // s
constexpr float kFarDistance = 100.0f;    // m
constexpr float kFullDragMultiplier = 5.0f;

}  // namespace

void CopterCam::OnStart() {
    rigid = Owner().Get<RigidBody>();
    rigid->drag = kStartDrag;
    rigid->useGravity = false;
    if (COM) rigid->SetCenterOfMass(Owner().PointToLocal(COM->Position()));
    toMultiplyer.updateTime = HollowfenTools::TimeSmoothDamp::UpdateTime::FixedTime;
    toMultiplyer.speed = kMultiplierTime;
}

void CopterCam::OnPhysicsStep() {
    if (!live) return;
    if (target) Move();
    Stabilise();
}

void CopterCam::Move() {
    const Vec3 toTarget = target->Position() - Owner().Position();
    toMultiplyer.targetValue =
        MyMath::ClampedRemap(glm::length(toTarget), 0.0f, kFarDistance, minmaxMagnitude.x, minmaxMagnitude.y);
    toMultiplyer.Update();
    const float multiplier = toMultiplyer.currentValue;
    // The drag grows with the multiplier: with the default drags, 2.5 out of 5 gives 15.
    rigid->drag = MyMath::ClampedRemap(multiplier, 0.0f, kFullDragMultiplier, accelerationDrag, brakingDrag);
    const float gravity = rigid->useGravity ? -Physics::kGravity : 0.0f;
    rigid->AddForce(Normalized(toTarget) * multiplier * (movementForce + gravity));
}

void CopterCam::Stabilise() {
    const Vec3 spin = rigid->AngularVelocity();
    const float turn = glm::length(spin) * kRadToDeg * stability / speed;
    // Predicts where the up axis is heading, so the torque also damps the spin: 1 rad/s with the
    // defaults looks about 8.6 degrees ahead. Without spin there is no axis to turn about.
    const Vec3 predictedUp = turn == 0.0f ? Owner().Up() : AngleAxis(turn, spin) * Owner().Up();
    rigid->AddTorque(glm::cross(predictedUp, kUp) * speed * speed);

    Quat unturned = Owner().Rotation();
    unturned.y = 0.0f;
    // Dropping y shortens the quaternion, so it must be normalised again.
    Owner().SetRotation(glm::normalize(unturned));
}

}  // namespace kv
