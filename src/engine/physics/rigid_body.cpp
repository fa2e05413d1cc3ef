/*
 * Turns the game's calls on a rigid body into changes to its `physics::Body`. Pushes add up in
 * `pendingVelocity` and `pendingSpin` until the next step, while set velocities go straight into
 * `motion`. Changes of mass or centre raise `reshaped` and moves of the object raise `displaced`;
 * `Current` has the space work these in once a result that depends on them is asked for.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/space.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {
namespace {

using physics::Space;

// Keeps the division by mass in `AddForce` from meeting zero.
constexpr float kLeastMass = 0.001f;  ///< kg.

// Forces and accelerations act over a whole step, impulses and velocity changes at once.
float DurationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::kPhysicsStep : 1.0f;
}

bool HeedsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

/// The body, with everything that the game has changed taken in.
physics::Body& Current(physics::Body& body) {
    if (body.displaced || body.reshaped) Space::Get().MakeCurrent(body);
    return body;
}

}  // namespace

RigidBody::RigidBody(float mass) : body(std::make_unique<physics::Body>(*this, std::max(mass, kLeastMass))) {}

// Defined here, where `physics::Body` is a complete type, as `unique_ptr` needs to delete it.
RigidBody::~RigidBody() = default;

float RigidBody::Mass() const {
    return body->mass;
}

void RigidBody::SetMass(float kilograms) {
    body->mass = std::max(kilograms, kLeastMass);
    body->reshaped = true;
}

Vec3 RigidBody::CenterOfMass() const {
    // The body's own centre includes the object's scale, so it is divided out: 1 m along an axis
    // scaled by 2 gives 0.5. A chosen centre is returned just as it was set.
    return body->chosenCenter ? *body->chosenCenter : Current(*body).centerOfMass / Owner().WorldScale();
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    // Never true on the first call, as an empty optional equals no vector; even a centre of zero
    // then counts as chosen.
    if (body->chosenCenter == local) return;
    body->chosenCenter = local;
    body->reshaped = true;
}

Vec3 RigidBody::WorldCenterOfMass() const {
    return Current(*body).motion.center;
}

bool RigidBody::IsKinematic() const {
    return body->kinematic;
}

void RigidBody::SetKinematic(bool value) {
    // The new value is already stored when the lines below run.
    if (std::exchange(body->kinematic, value) == value) return;
    body->ShowExactPose();
    body->FallAsleep();
    body->WakeUp();
}

Pose RigidBody::PhysicsPose() const {
    // After a move by hand the object is ahead of the body, so its pose counts. Otherwise the
    // object may hold a blended pose, and the body's is used.
    return body->displaced ? Owner().WorldPose() : body->ObjectPose();
}

Quat RigidBody::Rotation() const {
    return body->displaced ? Owner().Rotation() : body->motion.rotation;
}

void RigidBody::Teleport(const Pose& pose) {
    Owner().SetPose(pose);
}

Vec3 RigidBody::Velocity() const {
    return body->motion.velocity;
}

Vec3 RigidBody::AngularVelocity() const {
    return body->motion.spin;
}

Vec3 RigidBody::VelocityAt(Vec3 worldPoint) const {
    return body->motion.VelocityAt(worldPoint - WorldCenterOfMass());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (body->kinematic) return;
    body->motion.velocity = velocity;
    // Stopping a sleeping body does not wake it.
    if (velocity != Vec3()) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (body->kinematic) return;
    body->motion.spin = velocity;
    if (velocity != Vec3()) WakeUp();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (force == Vec3()) return;
    // An impulse of 500 N s on 1000 kg adds 0.5 m/s.
    body->pendingVelocity += force * (DurationOf(mode) / (HeedsMass(mode) ? body->mass : 1.0f));
    WakeUp();
}

void RigidBody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

// Flattened: the anti-roll bars push at four points each step, and the calls cost as much as the pushes.
[[gnu::flatten]] void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    // Modes that ignore mass are multiplied by it here, because `AddForce` divides an impulse by
    // it again: 2 m/s on 1000 kg becomes 2000 N s, and then 2 m/s once more.
    const Vec3 impulse = force * (DurationOf(mode) * (HeedsMass(mode) ? 1.0f : body->mass));
    AddForce(impulse, ForceMode::Impulse);
    AddTorque(glm::cross(worldPoint - WorldCenterOfMass(), impulse), ForceMode::Impulse);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (torque == Vec3()) return;
    const Vec3 impulse = torque * DurationOf(mode);
    body->pendingSpin += HeedsMass(mode) ? Current(*body).SpinFrom(impulse, Rotation()) : impulse;
    WakeUp();
}

void RigidBody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void RigidBody::ConfigureWheelSubsteps(float speedThreshold, int stepsBelow, int stepsAbove) {
    body->substepThreshold = speedThreshold;
    body->substepsBelow = std::max(1, stepsBelow);
    body->substepsAbove = std::max(1, stepsAbove);
}

void RigidBody::Sleep() {
    // Comes first so that the object does not rest in a blended pose.
    body->ShowExactPose();
    body->FallAsleep();
}

void RigidBody::WakeUp() {
    body->WakeUp();
}

bool RigidBody::IsSleeping() const {
    return body->asleep;
}

void RigidBody::OnEnable() {
    Space::Get().Add(*body);
    body->AdoptWheels();
}

void RigidBody::OnDisable() {
    Space::Get().Remove(*body);
    // Out of the space, the object alone says where the body is.
    body->displaced = true;
}

void RigidBody::OnMoved() {
    // Poses that physics itself gives the object must not count as teleports.
    if (body->posing) return;
    body->displaced = true;
    WakeUp();
    Space::Get().NoteChange();
}

}  // namespace kv
