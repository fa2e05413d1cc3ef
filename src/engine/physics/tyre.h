#pragma once

#include "engine/math/math.h"

namespace kv {

namespace physics {
struct WheelLanes;
}  // namespace physics

/// Grip against slip: it rises to the extremum, eases to the asymptote and stays there.
struct WheelFrictionCurve {
    float extremumSlip = 0.3f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    float stiffness = 1.0f;  ///< Scales the whole curve.

    /// The force for each newton of load, for a slip of either sign.
    float Grip(float slip) const;
    float PeakGrip() const { return std::max(extremumValue, asymptoteValue) * stiffness; }
};

/// A spinning wheel and its patch of rubber. The two axes grip independently, which keeps slides controllable.
class Tyre {
public:
    /// What acts on the tyre during one substep.
    struct Conditions {
        float radius = 0.0f;       ///< m.
        float inertia = 0.0f;      ///< kg m².
        float damping = 0.0f;      ///< N m per rad/s.
        float motorTorque = 0.0f;  ///< N m.
        float brakeTorque = 0.0f;  ///< N m.
        float load = 0.0f;         ///< N; 0 in the air.
        float carriedMass = 0.0f;  ///< The share of the body that this tyre has to stop (kg).
        Vec2 velocity;             ///< Of the hub over the ground: x to the wheel's right, y forward (m/s).
    };

    /// Advances the spin, and gives the force on the body in the axes of `Conditions::velocity` (N).
    Vec2 Step(const Conditions& conditions, const WheelFrictionCurve& forward, const WheelFrictionCurve& sideways,
              float deltaTime);

    float Spin() const { return spin; }  ///< rad/s, positive when rolling forward.
    void SetSpin(float value) { spin = value; }
    float ForwardSlip() const { return forwardSlip; }
    float SidewaysSlip() const { return sidewaysSlip; }

private:
    friend struct physics::WheelLanes;  // Steps several tyres at once, as each would step alone.

    void Flex(const Conditions& conditions, float deltaTime);
    float Roll(const Conditions& conditions, float speed, const WheelFrictionCurve& curve, float deltaTime);
    float Corner(const Conditions& conditions, Vec2 velocity, const WheelFrictionCurve& curve, float deltaTime);

    float spin = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Vec2 flex;  ///< How far the standing tyre is bent (m). It springs back, and so holds a car on a slope.
};

// A body's wheels step their tyres together, in the lanes of `physics::TyreLanes`, which follow these operation for
// operation.

namespace tyre {

// Slip is measured against at least these speeds (m/s), since it means nothing at a standstill.
inline constexpr float kLeastRollingSpeed = 4.0f;
inline constexpr float kLeastCorneringSpeed = 2.0f;

inline constexpr float kLeastFallOff = 0.35f;  ///< Slip from extremum to asymptote, where the curve gives none.
inline constexpr float kLeastSlip = 1.0e-4f;

inline constexpr float kStandingSpeed = 0.3f;  ///< Below it the tyre bends instead of creeping (m/s).
inline constexpr float kFlexRate = 20.0f;      ///< 1/s.
inline constexpr float kMostFlex = 0.03f;      ///< m.

}  // namespace tyre

inline float WheelFrictionCurve::Grip(float slip) const {
    slip = std::abs(slip);
    if (slip < extremumSlip) {
        const float t = slip / extremumSlip;
        return t * (2.0f - t) * extremumValue * stiffness;
    }
    const float flatFrom = asymptoteSlip > extremumSlip ? asymptoteSlip : extremumSlip + tyre::kLeastFallOff;
    return Lerp(extremumValue, asymptoteValue, SmoothRamp(extremumSlip, flatFrom, slip)) * stiffness;
}

inline Vec2 Tyre::Step(const Conditions& conditions, const WheelFrictionCurve& forward,
                       const WheelFrictionCurve& sideways, float deltaTime) {
    Flex(conditions, deltaTime);
    const Vec2 velocity = conditions.velocity + flex * tyre::kFlexRate;
    return {Corner(conditions, velocity, sideways, deltaTime), Roll(conditions, velocity.y, forward, deltaTime)};
}

inline void Tyre::Flex(const Conditions& conditions, float deltaTime) {
    const bool standing =
        conditions.load > 0.0f && glm::dot(conditions.velocity, conditions.velocity) < Square(tyre::kStandingSpeed);
    flex = standing ? ClampLength(flex + conditions.velocity * deltaTime, tyre::kMostFlex) : Vec2();
    if (spin != 0.0f) flex.y = 0.0f;
}

/// The spin is integrated implicitly, with the grip taken as a damper between the tread and the ground.
inline float Tyre::Roll(const Conditions& conditions, float speed, const WheelFrictionCurve& curve, float deltaTime) {
    const float radius = conditions.radius;
    const float reference = std::max({std::abs(speed), std::abs(spin * radius), tyre::kLeastRollingSpeed});
    const float slip = std::max(std::abs(spin * radius - speed) / reference, tyre::kLeastSlip);
    const float coupling = conditions.load * curve.Grip(slip) / (slip * reference);  // N per m/s

    const float resistance = conditions.inertia + deltaTime * (Square(radius) * coupling + conditions.damping);
    const float momentum = conditions.inertia * spin + deltaTime * (conditions.motorTorque + radius * coupling * speed);
    spin = Sign(momentum) * std::max(0.0f, std::abs(momentum) - deltaTime * conditions.brakeTorque) / resistance;

    const float sliding = spin * radius - speed;
    const float peak = conditions.load * curve.PeakGrip();
    forwardSlip = Clamp(sliding / reference, -1.0f, 1.0f);
    return Clamp(coupling * sliding, -peak, peak);
}

inline float Tyre::Corner(const Conditions& conditions, Vec2 velocity, const WheelFrictionCurve& curve,
                          float deltaTime) {
    sidewaysSlip = std::atan(velocity.x / std::max(std::abs(velocity.y), tyre::kLeastCorneringSpeed));
    const float enoughToStop = std::abs(velocity.x) * conditions.carriedMass / deltaTime;
    return -Sign(velocity.x) * std::min(conditions.load * curve.Grip(sidewaysSlip), enoughToStop);
}

}  // namespace kv
