/*
 * Carries a rigid body through a physics step. `Accelerate` runs gravity, drag, the game's pushes
 * and the wheels, and leaves the end state in `coasted`, while `motion` keeps the position at the
 * start. If contacts are solved, `LoadProxy` hands the state to Bullet and `ReadProxy` overwrites
 * `coasted` with the answer; `Move` then commits whichever is there. Poses set by the game come in
 * through `FollowObject`, and `Show` writes poses back to the object.
 */
#include "engine/physics/internal/body.h"

#include "engine/base/containers.h"
#include "engine/physics/internal/wheel_substep.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv::physics {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kRestSpeed = 0.1f;         ///< m/s, and rad/s.
constexpr float kTimeToSleep = 0.6f;       ///< s.
constexpr float kTunnellingStride = 0.3f;  ///< A body that moves less in a step is left to the contacts (m).
constexpr float kAllowedOverlap = 0.05f;   ///< Enough for the next step to find the contact (m).
constexpr float kThinnestBody = 0.01f;     ///< m.

}  // namespace

Body::Body(RigidBody& component, float kilograms) : owner(component), mass(kilograms), proxy(0.0f, nullptr, nullptr) {
    proxy.setFlags(0);
}

void Body::WakeUp() {
    asleep = false;
    restTime = 0.0f;
}

void Body::FallAsleep() {
    FollowObject();
    asleep = true;
    motion.velocity = motion.spin = pendingVelocity = pendingSpin = Vec3();
    previous = ObjectPose();
}

void Body::AdoptWheels() {
    for (WheelCollider* wheel : owner.Owner().FindAllInChildren<WheelCollider>()) {
        if (wheel->IsRunning() && wheel->Body() == &owner) wheel->AttachTo(owner);
    }
}

void Body::FollowObject() {
    if (!displaced) return;
    displaced = !owner.IsRunning();  // Only a running component hears of moves.
    // `previous` jumps along, so that blending does not sweep from the old place to the new one.
    // The velocity is left as it was.
    previous = owner.Owner().WorldPose();
    motion.rotation = previous.rotation;
    motion.center = previous.position + previous.rotation * centerOfMass;
    blended = groundKnown = false;
    PlaceShapes();
}

void Body::Reweigh() {
    reshaped = false;
    // Starting the wrong way round makes the test below fail when there is no solid shape; the box
    // then falls back to a one-metre cube.
    Vec3 low(kInfinity);
    Vec3 high(-kInfinity);
    for (const Shape* shape : shapes) {
        if (shape->collider.IsTrigger()) continue;
        const Pose& local = shape->local;
        btVector3 min;
        btVector3 max;
        shape->geometry->form->getAabb(
            ToBullet(Pose{local.position + local.rotation * shape->geometry->center, local.rotation}), min, max);
        low = glm::min(low, FromBullet(min));
        high = glm::max(high, FromBullet(max));
    }
    const bool hasShape = low.x <= high.x;
    boxCenter = hasShape ? (low + high) * 0.5f : Vec3();
    boxHalfSize = hasShape ? glm::max((high - low) * 0.5f, kThinnestBody) : Vec3(0.5f);

    const Vec3 squared = boxHalfSize * boxHalfSize;
    // The inertia of a solid box from its half sizes: 12 kg with halves of 1, 0.5 and 0.5 gives 2,
    // 5 and 5. The lower limit on the halves keeps it above zero, as `SpinFrom` divides by it.
    inertia = Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (mass / 3.0f);
    MoveCenterOfMass(chosenCenter ? *chosenCenter * owner.Owner().WorldScale() : boxCenter);
    PlaceShapes();
}

void Body::MoveCenterOfMass(Vec3 local) {
    // The centre shifts in world space by the same amount, so `ObjectPose` stays where it was.
    motion.center += motion.rotation * (local - centerOfMass);
    centerOfMass = local;
}

void Body::PlaceShapes() {
    const Pose pose = ObjectPose();
    bounds = btDbvtVolume::FromCR(ToBullet(motion.center), 0.0f);
    for (Shape* shape : shapes) {
        shape->Place({pose.position + pose.rotation * shape->local.position, pose.rotation * shape->local.rotation});
        if (!shape->collider.IsTrigger()) Merge(bounds, shape->bounds, bounds);
    }
}

void Body::ShowExactPose() {
    if (!displaced && std::exchange(blended, false)) Show(ObjectPose());
}

void Body::ShowBlendedPose(float blend) {
    if (displaced || !IsMoving() || !owner.interpolate) return;
    const Pose pose = ObjectPose();
    Show({Lerp(previous.position, pose.position, blend), Lerp(previous.rotation, pose.rotation, blend)});
    blended = true;
}

void Body::Show(const Pose& pose) {
    posing = true;
    owner.Owner().SetPose(pose);
    posing = false;
}

Vec3 Body::FreeAxes() const {
    const RigidBody::FrozenRotation& frozen = owner.frozenRotation;
    return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f};
}

void Body::Accelerate() {
    touching = false;
    Vec3 velocityChange = std::exchange(pendingVelocity, {});
    const Vec3 spinChange = std::exchange(pendingSpin, {});
    // Gravity joins the pending change instead of the velocity, so that `RollWheels` can spread it
    // over the substeps.
    if (owner.useGravity) velocityChange.y -= Physics::kGravity * kStep;

    motion.velocity *= std::max(0.0f, 1.0f - owner.drag * kStep);
    motion.spin *= std::max(0.0f, 1.0f - owner.angularDrag * kStep);
    MountWheels();
    if (!groundKnown) FindGround();
    RollWheels(velocityChange, spinChange);
    // Only the velocities are taken over; the centre stays at the start of the step, which is
    // where `LoadProxy` puts the body for the contacts.
    motion.velocity = coasted.velocity;
    motion.spin = coasted.spin;
}

/// Shares the mass out among the wheels so that it balances about the centre of mass.
void Body::MountWheels() {
    if (wheels.empty()) return;
    const float count = static_cast<float>(Count(wheels));
    Vec3 middle;
    for (WheelCollider* wheel : wheels) {
        const float steer = wheel->steerAngle * kDegToRad;
        wheel->heading = {std::sin(steer), 0.0f, std::cos(steer)};
        wheel->mount = wheel->MountUnder(owner.Owner()) - centerOfMass;
        middle += wheel->mount / count;
    }
    Vec3 spread(Square(kThinnestBody));
    for (const WheelCollider* wheel : wheels) spread += (wheel->mount - middle) * (wheel->mount - middle);
    for (WheelCollider* wheel : wheels) {
        // Wheels 1 m ahead of the centre of mass and 2 m behind it have their middle at -0.5 and a
        // spread of about 4.5. The front one leans by -0.5 * 1.5 / 4.5 and so carries 2/3 of the
        // mass, the rear one 1/3, which balances. The small start value of `spread` avoids a
        // division by zero for wheels in one line.
        const Vec3 lean = middle * (wheel->mount - middle) / spread;
        wheel->sprungMass = mass * std::max(0.0f, 1.0f / count - lean.x - lean.z);
    }
}

void Body::FindGround() {
    const Vec3 up = motion.rotation * kUp;
    for (WheelCollider* wheel : wheels) wheel->FindGround(motion, up);
    // `Move` looks again at the end of each step, so the next `Accelerate` can skip it unless
    // `FollowObject` has cleared the flag.
    groundKnown = true;
}

void Body::RollWheels(Vec3 velocityChange, Vec3 spinChange) {
    const bool slow = glm::length(motion.velocity) < substepThreshold;
    const int substeps = wheels.empty() ? 1 : (slow ? substepsBelow : substepsAbove);
    const float share = 1.0f / static_cast<float>(substeps);
    const float deltaTime = kStep * share;

    coasted = motion;
    // Rounds up: 6 wheels in groups of 4 make 2 groups, the second half full.
    wheelLanes.resize((wheels.size() + lanes::kLanes - 1) / lanes::kLanes);
    pushes.resize(wheels.size());
    for (std::size_t group = 0; group < wheelLanes.size(); ++group) {
        const std::size_t first = group * lanes::kLanes;
        wheelLanes[group].Fill(
            std::span(wheels).subspan(first, std::min<std::size_t>(lanes::kLanes, wheels.size() - first)));
    }
    for (int i = 0; i < substeps; ++i) {
        Vec3 force;
        Vec3 torque;
        const Vec3 up = coasted.rotation * kUp;
        for (std::size_t group = 0; group < wheelLanes.size(); ++group) {
            wheelLanes[group].Substep(coasted, up, deltaTime, &pushes[group * lanes::kLanes]);
        }
        for (const WheelCollider::Push& push : pushes) {
            force += push.force;
            torque += glm::cross(push.arm, push.force);
        }
        // A kinematic body rolls its wheels but takes no push from them.
        if (kinematic) continue;
        coasted.velocity += velocityChange * share + force * (deltaTime / mass);
        coasted.spin += spinChange * share + SpinFrom(torque * deltaTime, coasted.rotation);
        coasted.spin = ClampLength(coasted.spin * FreeAxes(), owner.maxAngularVelocity);
        coasted.Advance(deltaTime);
    }
    for (const WheelLanes& group : wheelLanes) group.Finish();
}

void Body::LoadProxy() {
    // Mass 0 makes a body immovable to Bullet, as a kinematic or sleeping one must be. The mass
    // goes in before the transform, because setting the transform works out the world-space
    // inertia from it.
    proxy.setMassProps(IsMoving() ? mass : 0.0f, ToBullet(IsMoving() ? inertia : Vec3()));
    proxy.setAngularFactor(ToBullet(FreeAxes()));
    proxy.setCenterOfMassTransform(ToBullet(Pose{motion.center, motion.rotation}));
    proxy.setLinearVelocity(ToBullet(motion.velocity));
    proxy.setAngularVelocity(ToBullet(motion.spin));
}

void Body::ReadProxy() {
    const Pose separated = FromBullet(proxy.getWorldTransform());
    // The solver shifts the proxy only to push overlaps apart. That shift is capped, so a deep
    // overlap opens over several steps. The solved velocity is then followed from there for the
    // whole step, in place of the path that the substeps took.
    coasted.center =
        motion.center + ClampLength(separated.position - motion.center, owner.maxDepenetrationVelocity * kStep);
    coasted.rotation = separated.rotation;
    coasted.velocity = FromBullet(proxy.getLinearVelocity());
    coasted.spin = ClampLength(FromBullet(proxy.getAngularVelocity()) * FreeAxes(), owner.maxAngularVelocity);
    coasted.Advance(kStep);
}

void Body::Move() {
    if (!kinematic) {
        previous = ObjectPose();
        const Vec3 previousCenter = motion.center;
        motion = coasted;
        if (owner.continuousCollision) StopShortOfScenery(previousCenter);
        PlaceShapes();
        Show(ObjectPose());
        blended = false;
        Settle();
    }
    FindGround();
}

/// Looks along the way the body went, and takes it back out of the plane of whatever it ran into. The velocity is
/// left for the contact to deal with.
void Body::StopShortOfScenery(Vec3 previousCenter) {
    const Vec3 stride = motion.center - previousCenter;
    const float length = glm::length(stride);
    if (length < kTunnellingStride || shapes.empty()) return;

    const Vec3 toBox = motion.rotation * (boxCenter - centerOfMass);
    const QueryFilter scenery{.layers = Physics::LayersCollidingWith(shapes.front()->Layer()), .bodies = false};
    // The ray runs on past the stride by the box's half diagonal, to find a wall that the box has
    // reached but its centre has not.
    const auto hit =
        Physics::Raycast(previousCenter + toBox * 0.5f, stride, length + glm::length(boxHalfSize), scenery);
    if (!hit) return;

    const float reach = glm::dot(glm::abs(glm::conjugate(motion.rotation) * hit->normal), boxHalfSize);
    const float overlap = reach - glm::dot(motion.center + toBox - hit->point, hit->normal);
    // The box is larger than the shapes in it, so the body is always let some way on.
    const float approach = -glm::dot(stride, hit->normal) - kTunnellingStride;
    // After 1 m straight at a wall with an overlap of 0.6, the body is set back by 0.55 and left
    // 0.05 deep. An overlap of 0.9 would ask for 0.85, but `approach` allows 0.7, so the body
    // still gains 0.3 m.
    motion.center += hit->normal * std::max(0.0f, std::min(overlap - kAllowedOverlap, approach));
}

void Body::Settle() {
    // A body with wheels never counts as resting. For others, a single faster step sets the clock
    // back to zero.
    const bool resting = wheels.empty() && glm::length(motion.velocity) + glm::length(motion.spin) < kRestSpeed;
    restTime = resting ? restTime + kStep : 0.0f;
    if (restTime > kTimeToSleep) FallAsleep();
}

}  // namespace kv::physics
