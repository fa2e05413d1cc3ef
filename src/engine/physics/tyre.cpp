#include "engine/physics/tyre.h"

namespace kv {
namespace {

// Slip is measured against at least these speeds (m/s), since it means nothing at a standstill.
constexpr float kLeastRollingSpeed = 4.0f;
constexpr float kLeastCorneringSpeed = 2.0f;

constexpr float kLeastFallOff = 0.35f;  ///< Slip from extremum to asymptote, where the curve gives none.
constexpr float kLeastSlip = 1.0e-4f;

constexpr float kStandingSpeed = 0.3f;  ///< Below it the tyre bends instead of creeping (m/s).
constexpr float kFlexRate = 20.0f;      ///< 1/s.
constexpr float kMostFlex = 0.03f;      ///< m.

}  // namespace

float WheelFrictionCurve::Grip(float slip) const {
    slip = std::abs(slip);
    if (slip < extremumSlip) {
        const float t = slip / extremumSlip;
        return t * (2.0f - t) * extremumValue * stiffness;
    }
    const float flatFrom = asymptoteSlip > extremumSlip ? asymptoteSlip : extremumSlip + kLeastFallOff;
    return Lerp(extremumValue, asymptoteValue, SmoothRamp(extremumSlip, flatFrom, slip)) * stiffness;
}

Vec2 Tyre::Step(const Conditions& conditions, const WheelFrictionCurve& forward, const WheelFrictionCurve& sideways,
                float deltaTime) {
    Flex(conditions, deltaTime);
    const Vec2 velocity = conditions.velocity + flex * kFlexRate;
    return {Corner(conditions, velocity, sideways, deltaTime), Roll(conditions, velocity.y, forward, deltaTime)};
}

void Tyre::Flex(const Conditions& conditions, float deltaTime) {
    const bool standing =
        conditions.load > 0.0f && glm::dot(conditions.velocity, conditions.velocity) < Square(kStandingSpeed);
    flex = standing ? ClampLength(flex + conditions.velocity * deltaTime, kMostFlex) : Vec2();
    if (spin != 0.0f) flex.y = 0.0f;
}

/// The spin is integrated implicitly, with the grip taken as a damper between the tread and the ground.
float Tyre::Roll(const Conditions& conditions, float speed, const WheelFrictionCurve& curve, float deltaTime) {
    const float radius = conditions.radius;
    const float reference = std::max({std::abs(speed), std::abs(spin * radius), kLeastRollingSpeed});
    const float slip = std::max(std::abs(spin * radius - speed) / reference, kLeastSlip);
    const float coupling = conditions.load * curve.Grip(slip) / (slip * reference);  // N per m/s

    const float resistance = conditions.inertia + deltaTime * (Square(radius) * coupling + conditions.damping);
    const float momentum = conditions.inertia * spin + deltaTime * (conditions.motorTorque + radius * coupling * speed);
    spin = Sign(momentum) * std::max(0.0f, std::abs(momentum) - deltaTime * conditions.brakeTorque) / resistance;

    const float sliding = spin * radius - speed;
    const float peak = conditions.load * curve.PeakGrip();
    forwardSlip = Clamp(sliding / reference, -1.0f, 1.0f);
    return Clamp(coupling * sliding, -peak, peak);
}

float Tyre::Corner(const Conditions& conditions, Vec2 velocity, const WheelFrictionCurve& curve, float deltaTime) {
    sidewaysSlip = std::atan(velocity.x / std::max(std::abs(velocity.y), kLeastCorneringSpeed));
    const float enoughToStop = std::abs(velocity.x) * conditions.carriedMass / deltaTime;
    return -Sign(velocity.x) * std::min(conditions.load * curve.Grip(sidewaysSlip), enoughToStop);
}

}  // namespace kv
