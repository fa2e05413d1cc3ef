#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

namespace physics {
struct Body;
}

enum class ForceMode {
    Force,           ///< N or N m, over the next step.
    Acceleration,    ///< The same, whatever the mass and inertia.
    Impulse,         ///< N s or N m s.
    VelocityChange,  ///< The same, whatever the mass and inertia.
};

/// Lets physics move its object. Its shape is that of the solid colliders on and under the object.
///
/// Inside a physics step the object has the body's exact pose; in the frame steps it has one blended between the
/// last two, for drawing. Moving the object by hand teleports the body and keeps its velocity.
class RigidBody final : public Component {
public:
    /// The world axes about which the body cannot turn.
    struct FrozenRotation {
        bool x = false;
        bool y = false;
        bool z = false;
    };

    float drag = 0.0f;                       ///< Share of the velocity lost per second.
    float angularDrag = 0.05f;               ///< Likewise.
    float maxAngularVelocity = 7.0f;         ///< rad/s.
    float maxDepenetrationVelocity = 10.0f;  ///< How fast an overlap is pushed apart (m/s).
    FrozenRotation frozenRotation;
    bool useGravity = true;
    bool interpolate = true;
    bool continuousCollision = false;  ///< Keeps a fast body from passing through thin scenery.

    explicit RigidBody(float mass = 1.0f);
    ~RigidBody() override;

    float Mass() const;
    void SetMass(float kilograms);

    /// In the object's space. Until it is set, the middle of the colliders.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;

    /// A kinematic body follows its object, has no velocity, and pushes others without being pushed.
    bool IsKinematic() const;
    void SetKinematic(bool value);

    /// The object's pose after the last physics step, never blended.
    Pose PhysicsPose() const;
    Vec3 Position() const { return PhysicsPose().position; }
    Quat Rotation() const;  ///< Of `PhysicsPose`, without working out the position.
    void Teleport(const Pose& pose);

    Vec3 Velocity() const;         ///< Of the centre of mass (m/s).
    Vec3 AngularVelocity() const;  ///< World space (rad/s); +y turns right.
    Vec3 VelocityAt(Vec3 worldPoint) const;
    float Speed() const { return glm::length(Velocity()); }
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);

    // These act in the next physics step. "Relative" ones are in the body's own axes.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// How many substeps the wheels take in each physics step, below and above a speed (m/s).
    void ConfigureWheelSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    /// Rests where it is until it is touched, pushed or moved. A body without wheels also falls asleep by itself.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend struct physics::Body;

    std::unique_ptr<physics::Body> body;
};

}  // namespace kv
