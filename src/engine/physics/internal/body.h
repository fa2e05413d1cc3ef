#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

#include "engine/physics/internal/motion.h"
#include "engine/physics/internal/shape.h"
#include "engine/physics/internal/wheel_substep.h"
#include "engine/physics/rigid_body.h"

namespace kv {
class WheelCollider;
}

namespace kv::physics {

/// A rigid body as the simulation holds it. It integrates itself, so that its wheels can take substeps; Bullet's
/// body stands in for it only while contacts are solved.
struct Body {
    Body(RigidBody& component, float kilograms);

    static Body& Of(RigidBody& component) { return *component.body; }

    bool IsMoving() const { return !kinematic && !asleep; }
    Pose ObjectPose() const { return {motion.center - motion.rotation * centerOfMass, motion.rotation}; }
    /// The change of spin that an angular impulse makes, both in world space. Inline: each substep and each push at
    /// a point asks it.
    [[gnu::always_inline]] Vec3 SpinFrom(Vec3 angularImpulse, Quat rotation) const {
        return rotation * (glm::conjugate(rotation) * angularImpulse / inertia);
    }
    void WakeUp();
    void FallAsleep();
    void AdoptWheels();

    // Keeping in step with the object and its colliders

    /// Takes over a pose that the game gave the object.
    void FollowObject();
    /// Works out the inertia and the shapes' places again.
    void Reweigh();
    void MoveCenterOfMass(Vec3 local);
    void PlaceShapes();
    void ShowExactPose();
    void ShowBlendedPose(float blend);

    // One step, in this order

    /// Applies gravity, drag, the game's forces and the wheels to the velocities.
    void Accelerate();
    void LoadProxy();
    void ReadProxy();
    void Move();

    RigidBody& owner;
    Motion motion;
    btDbvtVolume bounds;  ///< Around the solid shapes.
    bool kinematic = false;
    bool asleep = false;
    bool posing = false;    ///< It is moving its object itself.
    bool displaced = true;  ///< The game has moved the object.
    bool reshaped = true;   ///< `Reweigh` is due.
    bool touching = false;  ///< It has contacts to solve in this step.
    float restTime = 0.0f;  ///< s.
    int serial = 0;         ///< Orders pairs of bodies the same way in every run.

    std::vector<Shape*> shapes;
    std::vector<WheelCollider*> wheels;

    float mass;                        ///< kg.
    std::optional<Vec3> chosenCenter;  ///< In the object's space.
    Vec3 centerOfMass;                 ///< From the object's position along its axes (m).
    Vec3 pendingVelocity;              ///< What the game's forces add in the next step.
    Vec3 pendingSpin;

    float substepThreshold = 0.0f;  ///< m/s.
    int substepsBelow = 5;
    int substepsAbove = 5;

    btRigidBody proxy;

private:
    void Show(const Pose& pose);
    Vec3 FreeAxes() const;
    void MountWheels();
    void FindGround();
    void RollWheels(Vec3 velocityChange, Vec3 spinChange);
    void StopShortOfScenery(Vec3 previousCenter);
    void Settle();

    Vec3 boxCenter;  ///< Of the box around the solid shapes, in the same space as `centerOfMass`.
    Vec3 boxHalfSize{0.5f};
    Vec3 inertia{1.0f};                       ///< About the body's axes (kg m²).
    Pose previous;                            ///< The object's pose one step ago.
    Motion coasted;                           ///< Where the wheels' substeps ended.
    std::vector<WheelLanes> wheelLanes;       ///< The wheels, four to a group, as they stay over a step's substeps.
    std::vector<WheelCollider::Push> pushes;  ///< Of each wheel, in a substep.
    bool blended = false;
    bool groundKnown = false;
};

}  // namespace kv::physics
