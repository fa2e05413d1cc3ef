#pragma once

#include <span>

#include "engine/physics/internal/lanes.h"
#include "engine/physics/internal/motion.h"
#include "engine/physics/wheel_collider.h"

// The wheels of a body take their substeps together, up to four at once, one to a lane. Each lane works out what
// one wheel's substep works out alone, with the same operations in the same order, and so gives the same bits.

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

/// What stays the same over a step's substeps for up to four wheels, one to a lane.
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
    lanes::F4 spring;
    lanes::F4 damper;
    lanes::F4 targetPosition;
    lanes::V3 normal;
    lanes::V3 point;
    lanes::V3 mount;
    lanes::V3 heading;
    CurveLanes forward;
    CurveLanes sideways;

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
            spring[lane] = wheel.suspensionSpring.spring;
            damper[lane] = wheel.suspensionSpring.damper;
            targetPosition[lane] = wheel.suspensionSpring.targetPosition;
            normal.Set(lane, wheel.contact.normal);
            point.Set(lane, wheel.contact.point);
            mount.Set(lane, wheel.mount);
            heading.Set(lane, wheel.heading);
            forward.Set(lane, wheel.forwardFriction);
            sideways.Set(lane, wheel.sidewaysFriction);
        }
    }

    /// One substep of each wheel, as `WheelCollider::Substep` took it alone: `pushes` gets a push for each.
    void Substep(const Motion& motion, Vec3 up, float deltaTime, WheelCollider::Push* pushes) const;
};

[[gnu::always_inline]] inline void WheelLanes::Substep(const Motion& motion, Vec3 up, float deltaTime,
                                                       WheelCollider::Push* pushes) const {
    using namespace lanes;
    F4 spin{};
    V3 flex{};
    for (int lane = 0; lane < count; ++lane) {
        WheelCollider& wheel = *wheels[lane];
        wheel.spinAngle += wheel.tyre.Spin() * deltaTime * kRadToDeg;
        if (std::abs(wheel.spinAngle) > 360.0f) wheel.spinAngle = Repeat(wheel.spinAngle, 360.0f);
        spin[lane] = wheel.tyre.spin;
        flex.x[lane] = wheel.tyre.flex.x;
        flex.y[lane] = wheel.tyre.flex.y;
    }
    for (int lane = count; lane < kLanes; ++lane) {
        spin[lane] = spin[0];
        flex.x[lane] = flex.x[0];
        flex.y[lane] = flex.y[0];
    }
    const F4 dt = All(deltaTime);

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
    const F4 compressionSpeed = -Dot(velocity, normal) / facing;
    // As `SuspensionSpring::Load`.
    const F4 deflection = (Min(squeeze, All(1.0f)) - targetPosition) * travel;
    F4 load = carriedMass * All(Physics::kGravity) + spring * deflection + damper * compressionSpeed;
    const F4 depth = Min((squeeze - All(1.0f)) * travel, All(suspension::kBumpStopDepth));
    const F4 bumped = load + carriedMass * (All(suspension::kBumpStopSpring) * depth +
                                            All(suspension::kBumpStopDamper) * compressionSpeed);
    load = squeeze > All(1.0f) ? bumped : load;
    load = Clamp(load, All(0.0f), carriedMass * All(suspension::kHighestLoad));
    load = (grounded & (squeeze > All(0.0f))) ? load : All(0.0f);
    const F4 across = grounded ? Dot(velocity, right) : All(0.0f);
    const F4 along = grounded ? Dot(velocity, ahead) : All(0.0f);

    // As `Tyre::Flex`.
    const I4 standing = (load > All(0.0f)) & (across * across + along * along < All(Square(tyre::kStandingSpeed)));
    const F4 bentX = flex.x + across * dt;
    const F4 bentY = flex.y + along * dt;
    const F4 bend = Sqrt(bentX * bentX + bentY * bentY);
    const I4 tooFar = (bend > All(tyre::kMostFlex)) & (bend > All(0.0f));
    const F4 shorten = All(tyre::kMostFlex) / bend;
    flex.x = standing ? (tooFar ? bentX * shorten : bentX) : All(0.0f);
    flex.y = standing ? (tooFar ? bentY * shorten : bentY) : All(0.0f);
    flex.y = spin != All(0.0f) ? All(0.0f) : flex.y;
    const F4 slideX = across + flex.x * All(tyre::kFlexRate);
    const F4 slideY = along + flex.y * All(tyre::kFlexRate);

    // As `Tyre::Corner`.
    const F4 sidewaysSlip = Atan(slideX / Max(Abs(slideY), All(tyre::kLeastCorneringSpeed)));
    const F4 enoughToStop = Abs(slideX) * carriedMass / dt;
    const F4 gripX = -Sign(slideX) * Min(load * sideways.Grip(sidewaysSlip), enoughToStop);

    // As `Tyre::Roll`.
    const F4 speed = slideY;
    F4 reference = Abs(speed);
    reference = reference < Abs(spin * radius) ? Abs(spin * radius) : reference;
    reference = reference < All(tyre::kLeastRollingSpeed) ? All(tyre::kLeastRollingSpeed) : reference;
    const F4 slip = Max(Abs(spin * radius - speed) / reference, All(tyre::kLeastSlip));
    const F4 coupling = load * forward.Grip(slip) / (slip * reference);
    const F4 resistance = inertia + dt * (radius * radius * coupling + damping);
    const F4 momentum = inertia * spin + dt * (motorTorque + radius * coupling * speed);
    const F4 newSpin = Sign(momentum) * Max(All(0.0f), Abs(momentum) - dt * brakeTorque) / resistance;
    const F4 sliding = newSpin * radius - speed;
    const F4 peak = load * forward.PeakGrip();
    const F4 forwardSlip = Clamp(sliding / reference, All(-1.0f), All(1.0f));
    const F4 gripY = Clamp(coupling * sliding, -peak, peak);

    const V3 force = normal * load + right * gripX + ahead * gripY;
    for (int lane = 0; lane < count; ++lane) {
        WheelCollider& wheel = *wheels[lane];
        Tyre& tyre = wheel.tyre;
        tyre.spin = newSpin[lane];
        tyre.flex = {flex.x[lane], flex.y[lane]};
        tyre.forwardSlip = forwardSlip[lane];
        tyre.sidewaysSlip = sidewaysSlip[lane];
        if (!wheel.grounded) {
            pushes[lane] = {};
            continue;
        }
        wheel.contact.load = load[lane];
        wheel.contact.forwardSlip = forwardSlip[lane];
        wheel.contact.sidewaysSlip = sidewaysSlip[lane];
        pushes[lane] = {force.At(lane), arm.At(lane)};
    }
}

}  // namespace physics

}  // namespace kv
