#pragma once

#include <span>

#include "engine/physics/internal/lanes.h"
#include "engine/physics/internal/motion.h"
#include "engine/physics/wheel_collider.h"

// The wheels of a body take their substeps together, up to four at once, one to a lane. Each lane works out its
// wheel with the operations of `Tyre::Step`, `SuspensionSpring::Load` and glm's vector functions, in their order, and
// so gives the bits of the wheel worked out alone.

namespace kv {

namespace wheel {

inline constexpr float kSteepestGround = 0.3f;  ///< The cosine between ground and wheel, below which it is a wall.
inline constexpr float kLeastTravel = 0.001f;   ///< m.
inline constexpr float kLeastInertia = 0.001f;  ///< kg m².

}  // namespace wheel

inline float WheelCollider::CompressionAt(float groundDistance) const {
    return 1.0f - (groundDistance - radius) / std::max(suspensionDistance, wheel::kLeastTravel);
}

namespace physics {

/// A friction curve in each lane.
struct CurveLanes {
    lanes::F4 extremumSlip;
    lanes::F4 extremumValue;
    lanes::F4 asymptoteSlip;
    lanes::F4 asymptoteValue;
    lanes::F4 stiffness;

    void Set(int lane, const WheelFrictionCurve& curve) {
        extremumSlip[lane] = curve.extremumSlip;
        extremumValue[lane] = curve.extremumValue;
        asymptoteSlip[lane] = curve.asymptoteSlip;
        asymptoteValue[lane] = curve.asymptoteValue;
        stiffness[lane] = curve.stiffness;
    }

    /// As `WheelFrictionCurve::Grip`.
    lanes::F4 Grip(lanes::F4 slip) const {
        using namespace lanes;
        slip = Abs(slip);
        const F4 t = slip / extremumSlip;
        const F4 rising = t * (All(2.0f) - t) * extremumValue * stiffness;
        const F4 flatFrom = asymptoteSlip > extremumSlip ? asymptoteSlip : extremumSlip + All(tyre::kLeastFallOff);
        const F4 share = extremumSlip == flatFrom
                             ? All(0.0f)
                             : Clamp((slip - extremumSlip) / (flatFrom - extremumSlip), All(0.0f), All(1.0f));
        const F4 ramp = share * share * (All(3.0f) - All(2.0f) * share);
        const F4 easing =
            (extremumValue + (asymptoteValue - extremumValue) * Clamp(ramp, All(0.0f), All(1.0f))) * stiffness;
        return slip < extremumSlip ? rising : easing;
    }

    /// As `WheelFrictionCurve::PeakGrip`.
    lanes::F4 PeakGrip() const { return lanes::Max(extremumValue, asymptoteValue) * stiffness; }
};

/// What acts on a tyre in each lane, as `Tyre::Conditions` does on one.
struct TyreConditionLanes {
    lanes::F4 radius;
    lanes::F4 inertia;
    lanes::F4 damping;
    lanes::F4 motorTorque;
    lanes::F4 brakeTorque;
    lanes::F4 load;
    lanes::F4 carriedMass;
    lanes::F4 velocityX;
    lanes::F4 velocityY;
};

/// A tyre in each lane.
struct TyreLanes {
    lanes::F4 spin;
    lanes::F4 flexX;
    lanes::F4 flexY;
    lanes::F4 forwardSlip;
    lanes::F4 sidewaysSlip;

    /// As `Tyre::Step`: advances the spins, and gives the forces along x and y.
    [[gnu::always_inline]] void Step(const TyreConditionLanes& conditions, const CurveLanes& forward,
                                     const CurveLanes& sideways, float deltaTime, lanes::F4& gripX, lanes::F4& gripY) {
        using namespace lanes;
        const F4 dt = All(deltaTime);
        const F4 across = conditions.velocityX;
        const F4 along = conditions.velocityY;
        const F4 load = conditions.load;

        // As `Tyre::Flex`.
        const I4 standing = (load > All(0.0f)) & (across * across + along * along < All(Square(tyre::kStandingSpeed)));
        const F4 bentX = flexX + across * dt;
        const F4 bentY = flexY + along * dt;
        const F4 bend = Sqrt(bentX * bentX + bentY * bentY);
        const I4 tooFar = (bend > All(tyre::kMostFlex)) & (bend > All(0.0f));
        const F4 shorten = All(tyre::kMostFlex) / bend;
        flexX = standing ? (tooFar ? bentX * shorten : bentX) : All(0.0f);
        flexY = standing ? (tooFar ? bentY * shorten : bentY) : All(0.0f);
        flexY = spin != All(0.0f) ? All(0.0f) : flexY;
        const F4 slideX = across + flexX * All(tyre::kFlexRate);
        const F4 speed = along + flexY * All(tyre::kFlexRate);

        // As `Tyre::Corner`.
        sidewaysSlip = Atan(slideX / Max(Abs(speed), All(tyre::kLeastCorneringSpeed)));
        const F4 enoughToStop = Abs(slideX) * conditions.carriedMass / dt;
        gripX = -Sign(slideX) * Min(load * sideways.Grip(sidewaysSlip), enoughToStop);

        // As `Tyre::Roll`.
        const F4 radius = conditions.radius;
        const F4 inertia = conditions.inertia;
        F4 reference = Abs(speed);
        reference = reference < Abs(spin * radius) ? Abs(spin * radius) : reference;
        reference = reference < All(tyre::kLeastRollingSpeed) ? All(tyre::kLeastRollingSpeed) : reference;
        const F4 slip = Max(Abs(spin * radius - speed) / reference, All(tyre::kLeastSlip));
        const F4 coupling = load * forward.Grip(slip) / (slip * reference);
        const F4 resistance = inertia + dt * (radius * radius * coupling + conditions.damping);
        const F4 momentum = inertia * spin + dt * (conditions.motorTorque + radius * coupling * speed);
        spin = Sign(momentum) * Max(All(0.0f), Abs(momentum) - dt * conditions.brakeTorque) / resistance;
        const F4 sliding = spin * radius - speed;
        const F4 peak = load * forward.PeakGrip();
        forwardSlip = Clamp(sliding / reference, All(-1.0f), All(1.0f));
        gripY = Clamp(coupling * sliding, -peak, peak);
    }
};

/// A spring in each lane.
struct SpringLanes {
    lanes::F4 spring;
    lanes::F4 damper;
    lanes::F4 targetPosition;

    /// As `SuspensionSpring::Load`.
    lanes::F4 Load(lanes::F4 compression, lanes::F4 compressionSpeed, lanes::F4 travel, lanes::F4 sprungMass) const {
        using namespace lanes;
        const F4 deflection = (Min(compression, All(1.0f)) - targetPosition) * travel;
        const F4 load = sprungMass * All(Physics::kGravity) + spring * deflection + damper * compressionSpeed;
        const F4 depth = Min((compression - All(1.0f)) * travel, All(suspension::kBumpStopDepth));
        const F4 bumped = load + sprungMass * (All(suspension::kBumpStopSpring) * depth +
                                               All(suspension::kBumpStopDamper) * compressionSpeed);
        return Clamp(compression > All(1.0f) ? bumped : load, All(0.0f), sprungMass * All(suspension::kHighestLoad));
    }
};

/// What stays the same over a step's substeps for up to four wheels, one to a lane, and their tyres, which are written
/// back to the wheels once the substeps are over.
struct WheelLanes {
    int count = 0;
    WheelCollider* wheels[lanes::kLanes] = {};
    lanes::I4 grounded;
    lanes::F4 radius;
    lanes::F4 inertia;
    lanes::F4 damping;
    lanes::F4 motorTorque;
    lanes::F4 brakeTorque;
    lanes::F4 carriedMass;
    lanes::F4 forceAppPointDistance;
    lanes::F4 travel;
    lanes::F4 leastTravel;  ///< The travel, or the least that the compression is measured over.
    SpringLanes suspension;
    lanes::V3 normal;
    lanes::V3 point;
    lanes::V3 mount;
    lanes::V3 heading;
    CurveLanes forward;
    CurveLanes sideways;
    TyreLanes tyres;
    lanes::F4 spinAngle;
    lanes::F4 load;  ///< Of the last substep.

    /// A lane without a wheel repeats the first, and is never read back.
    void Fill(std::span<WheelCollider* const> group) {
        count = static_cast<int>(group.size());
        for (int lane = 0; lane < lanes::kLanes; ++lane) {
            WheelCollider& wheel = *group[lane < count ? static_cast<std::size_t>(lane) : 0];
            wheels[lane] = lane < count ? &wheel : nullptr;
            grounded[lane] = wheel.grounded ? -1 : 0;
            radius[lane] = wheel.radius;
            inertia[lane] = std::max(0.5f * wheel.mass * Square(wheel.radius), wheel::kLeastInertia);
            damping[lane] = wheel.wheelDampingRate;
            motorTorque[lane] = wheel.motorTorque;
            brakeTorque[lane] = std::max(0.0f, wheel.brakeTorque);
            carriedMass[lane] = wheel.sprungMass;
            forceAppPointDistance[lane] = wheel.forceAppPointDistance;
            travel[lane] = wheel.suspensionDistance;
            leastTravel[lane] = std::max(wheel.suspensionDistance, wheel::kLeastTravel);
            suspension.spring[lane] = wheel.suspensionSpring.spring;
            suspension.damper[lane] = wheel.suspensionSpring.damper;
            suspension.targetPosition[lane] = wheel.suspensionSpring.targetPosition;
            normal.Set(lane, wheel.contact.normal);
            point.Set(lane, wheel.contact.point);
            mount.Set(lane, wheel.mount);
            heading.Set(lane, wheel.heading);
            forward.Set(lane, wheel.forwardFriction);
            sideways.Set(lane, wheel.sidewaysFriction);
            tyres.spin[lane] = wheel.tyre.spin;
            tyres.flexX[lane] = wheel.tyre.flex.x;
            tyres.flexY[lane] = wheel.tyre.flex.y;
            tyres.forwardSlip[lane] = wheel.tyre.forwardSlip;
            tyres.sidewaysSlip[lane] = wheel.tyre.sidewaysSlip;
            spinAngle[lane] = wheel.spinAngle;
            load[lane] = wheel.contact.load;
        }
    }

    /// One substep of each wheel: `pushes` gets a push for each, in order: nothing from a wheel in the air.
    void Substep(const Motion& motion, Vec3 up, float deltaTime, WheelCollider::Push* pushes);
    /// Gives the wheels their tyres and contacts as the last substep left them.
    void Finish() const {
        for (int lane = 0; lane < count; ++lane) {
            WheelCollider& wheel = *wheels[lane];
            Tyre& tyre = wheel.tyre;
            tyre.spin = tyres.spin[lane];
            tyre.flex = {tyres.flexX[lane], tyres.flexY[lane]};
            tyre.forwardSlip = tyres.forwardSlip[lane];
            tyre.sidewaysSlip = tyres.sidewaysSlip[lane];
            wheel.spinAngle = spinAngle[lane];
            if (!wheel.grounded) continue;
            wheel.contact.load = load[lane];
            wheel.contact.forwardSlip = tyre.forwardSlip;
            wheel.contact.sidewaysSlip = tyre.sidewaysSlip;
        }
    }
};

[[gnu::always_inline]] inline void WheelLanes::Substep(const Motion& motion, Vec3 up, float deltaTime,
                                                       WheelCollider::Push* pushes) {
    using namespace lanes;
    spinAngle = spinAngle + tyres.spin * All(deltaTime) * All(kRadToDeg);
    for (int lane = 0; lane < count; ++lane) {
        if (std::abs(spinAngle[lane]) > 360.0f) spinAngle[lane] = Repeat(spinAngle[lane], 360.0f);
    }

    // Where the wheel meets the ground, and how the hub moves over it. Lanes in the air are given no load and no
    // speed over the ground, as their tyres are.
    const V3 upward = V3::All(up);
    const V3 top = Rotate(motion.rotation, mount);
    const F4 facing = Max(Dot(upward, normal), All(wheel::kSteepestGround));
    const F4 distance = Dot(V3::All(motion.center) - point + top, normal) / facing;
    const V3 arm = top - upward * (distance - forceAppPointDistance);
    const V3 velocity = V3::All(motion.velocity) + Cross(V3::All(motion.spin), arm);
    const V3 right = Normalize(Cross(normal, Rotate(motion.rotation, heading)));
    const V3 ahead = Cross(right, normal);

    const F4 squeeze = All(1.0f) - (distance - radius) / leastTravel;
    const F4 sprung = suspension.Load(squeeze, -Dot(velocity, normal) / facing, travel, carriedMass);
    load = (grounded & (squeeze > All(0.0f))) ? sprung : All(0.0f);
    const TyreConditionLanes conditions{.radius = radius,
                                        .inertia = inertia,
                                        .damping = damping,
                                        .motorTorque = motorTorque,
                                        .brakeTorque = brakeTorque,
                                        .load = load,
                                        .carriedMass = carriedMass,
                                        .velocityX = grounded ? Dot(velocity, right) : All(0.0f),
                                        .velocityY = grounded ? Dot(velocity, ahead) : All(0.0f)};
    F4 gripX;
    F4 gripY;
    tyres.Step(conditions, forward, sideways, deltaTime, gripX, gripY);

    const V3 force = normal * conditions.load + right * gripX + ahead * gripY;
    for (int lane = 0; lane < count; ++lane) {
        pushes[lane] =
            wheels[lane]->grounded ? WheelCollider::Push{force.At(lane), arm.At(lane)} : WheelCollider::Push{};
    }
}

}  // namespace physics

}  // namespace kv
