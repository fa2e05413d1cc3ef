#pragma once

namespace kv {

/// A spring and damper, preloaded so that the car rests at the target position whatever it weighs.
struct SuspensionSpring {
    float spring = 35000.0f;      ///< N/m.
    float damper = 2500.0f;       ///< N per m/s.
    float targetPosition = 0.5f;  ///< The compression at rest.

    /// The load on the tyre (N). `compression` runs from 0 (extended) to 1, and past it into the bump stop;
    /// `compressionSpeed` is in m/s.
    float Load(float compression, float compressionSpeed, float travel, float sprungMass) const;
};

}  // namespace kv
