#include "engine/physics/suspension.h"

#include "engine/physics/physics.h"

namespace kv {
namespace {

// For each kilogram carried, so that every car lands alike.
constexpr float kBumpStopSpring = 1500.0f;  ///< N/m.
constexpr float kBumpStopDamper = 40.0f;    ///< N per m/s.
constexpr float kHighestLoad = 150.0f;      ///< N: a kerb jolts the car, but does not launch it.

constexpr float kBumpStopDepth = 0.025f;  ///< It stores no more, so a car set down too low rises gently (m).

}  // namespace

float SuspensionSpring::Load(float compression, float compressionSpeed, float travel, float sprungMass) const {
    const float deflection = (std::min(compression, 1.0f) - targetPosition) * travel;
    float load = sprungMass * Physics::kGravity + spring * deflection + damper * compressionSpeed;
    if (compression > 1.0f) {
        const float depth = std::min((compression - 1.0f) * travel, kBumpStopDepth);
        load += sprungMass * (kBumpStopSpring * depth + kBumpStopDamper * compressionSpeed);
    }
    return Clamp(load, 0.0f, sprungMass * kHighestLoad);
}

}  // namespace kv
