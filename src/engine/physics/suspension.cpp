#include "engine/physics/suspension.h"

#include "engine/physics/physics.h"

namespace kv {
namespace {

// For each kilogram carried, so that every car lands alike.
constexpr float kBumpStopSpring = 1500.0f;  ///< N/m.
constexpr float kBumpStopDamper = 40.0f;    ///< N per m/s.
constexpr float kHighestLoad = 150.0f;      ///< N: a kerb jolts the car, but does not launch it.

}  // namespace

float SuspensionSpring::Load(float compression, float compressionSpeed, float travel, float sprungMass) const {
    float load =
        sprungMass * Physics::kGravity + spring * (compression - targetPosition) * travel + damper * compressionSpeed;
    if (compression > 1.0f) {
        load += sprungMass * (kBumpStopSpring * (compression - 1.0f) * travel + kBumpStopDamper * compressionSpeed);
    }
    return Clamp(load, 0.0f, sprungMass * kHighestLoad);
}

}  // namespace kv
