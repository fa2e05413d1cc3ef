#pragma once

#include <vector>

#include "engine/physics/physics_material.h"
#include "engine/physics/suspension.h"
#include "engine/physics/tyre.h"
#include "engine/scene/component.h"

namespace kv {

class Collider;
class RigidBody;

namespace physics {
struct Body;
struct Motion;
struct WheelLanes;
}  // namespace physics

/// What a wheel touched in the last physics step; all zero in the air.
struct WheelContact {
    Ref<Collider> collider;
    const PhysicsMaterial* material = nullptr;
    int layer = 0;
    Vec3 point;  ///< World space (m).
    Vec3 normal;
    float load = 0.0f;          ///< N.
    float forwardSlip = 0.0f;   ///< -1 locked .. +1 spinning.
    float sidewaysSlip = 0.0f;  ///< Radians, positive when sliding right.
};

/// A ray wheel that carries the `RigidBody` above it. Its object's position is the top of the hub's travel; it
/// works along the body's axes, so camber is for the eye only. It rolls on scenery, never on other bodies.
class WheelCollider final : public Component {
public:
    float radius = 0.33f;                ///< m.
    float mass = 20.0f;                  ///< kg; it only resists spinning.
    float suspensionDistance = 0.2f;     ///< m.
    float wheelDampingRate = 1.0f;       ///< N m per rad/s.
    float forceAppPointDistance = 0.0f;  ///< How far above the ground the tyre's forces act (m).
    SuspensionSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;

    // These hold until they are written again.
    float motorTorque = 0.0f;  ///< N m.
    float brakeTorque = 0.0f;  ///< N m.
    float steerAngle = 0.0f;   ///< Degrees, positive to the right.

    bool IsGrounded() const { return grounded; }
    const WheelContact& Contact() const { return contact; }
    float Rpm() const;
    void SetRpm(float rpm);
    /// 0 extended .. 1 compressed.
    float Compression() const { return Clamp01(compression); }
    /// Where the hub is, steered and spun.
    Pose WorldPose() const;
    RigidBody* Body() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics::Body;
    friend struct physics::WheelLanes;

    /// A force on the body (N) and where it acts, from the centre of mass (m).
    struct Push {
        Vec3 force;
        Vec3 arm;
    };

    /// The links from the wheel's object up to the body's, as `MountUnder` last saw them.
    struct Link {
        const Object* object = nullptr;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void AttachTo(RigidBody& body);
    /// Where the wheel's object lies under `root`, as `physics::PoseUnder` gives it. It is worked out again only when
    /// one of the poses that it comes from has changed, which few ever do.
    Vec3 MountUnder(const Object& root);
    /// `up` is the body's, which all of its wheels share.
    void FindGround(const physics::Motion& motion, Vec3 up);
    float CompressionAt(float groundDistance) const;

    Ref<RigidBody> carried;
    Tyre tyre;
    WheelContact contact;
    Vec3 mount;               ///< The top of travel from the centre of mass, in the body's axes (m).
    Vec3 heading = kForward;  ///< Steered, in the body's axes.
    std::vector<Link> links;
    Vec3 rootScale;
    Vec3 mountUnderRoot;
    float sprungMass = 0.0f;   ///< kg.
    float compression = 0.0f;  ///< Above 1 in the bump stop.
    float load = 0.0f;         ///< N.
    float spinAngle = 0.0f;    ///< Degrees.
    bool grounded = false;
};

}  // namespace kv
