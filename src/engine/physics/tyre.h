#pragma once

#include "engine/math/math.h"

namespace kv {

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
    void Flex(const Conditions& conditions, float deltaTime);
    float Roll(const Conditions& conditions, float speed, const WheelFrictionCurve& curve, float deltaTime);
    float Corner(const Conditions& conditions, Vec2 velocity, const WheelFrictionCurve& curve, float deltaTime);

    float spin = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    Vec2 flex;  ///< How far the standing tyre is bent (m). It springs back, and so holds a car on a slope.
};

}  // namespace kv
