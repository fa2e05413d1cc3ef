#pragma once

#include <algorithm>

#include "engine/physics/physics.h"

namespace kv {

/// A spring and damper, preloaded so that the car rests at the target position whatever it weighs.
struct SuspensionSpring {
    float spring = 35000.0f;      ///< N/m.
    float damper = 2500.0f;       ///< N per m/s.
    float targetPosition = 0.5f;  ///< The compression at rest.

    /// The load on the tyre (N). `compression` runs from 0 (extended) to 1, and past it into the bump stop;
    /// `compressionSpeed` is in m/s. A body's wheels work it out together, in the lanes of `physics::SpringLanes`,
    /// which follow it operation for operation.
    float Load(float compression, float compressionSpeed, float travel, float sprungMass) const;
};

namespace suspension {

// For each kilogram carried, so that every car lands alike.
inline constexpr float kBumpStopSpring = 1500.0f;  ///< N/m.
inline constexpr float kBumpStopDamper = 40.0f;    ///< N per m/s.
inline constexpr float kHighestLoad = 150.0f;      ///< N: a kerb jolts the car, but does not launch it.

inline constexpr float kBumpStopDepth = 0.025f;  ///< It stores no more, so a car set down too low rises gently (m).

}  // namespace suspension

inline float SuspensionSpring::Load(float compression, float compressionSpeed, float travel, float sprungMass) const {
    const float deflection = (std::min(compression, 1.0f) - targetPosition) * travel;
    float load = sprungMass * Physics::kGravity + spring * deflection + damper * compressionSpeed;
    if (compression > 1.0f) {
        const float depth = std::min((compression - 1.0f) * travel, suspension::kBumpStopDepth);
        load += sprungMass * (suspension::kBumpStopSpring * depth + suspension::kBumpStopDamper * compressionSpeed);
    }
    return Clamp(load, 0.0f, sprungMass * suspension::kHighestLoad);
}

}  // namespace kv
