#pragma once

#include "world/route.h"

namespace kv {

class Kivo_CarControllerV3;

/// What a configured car can do, read from its tyres, brakes and steering.
struct CarLimits {
    float wheelbase = 0.0f;  ///< m.
    float frontArm = 0.0f;   ///< From the centre of mass to the front axle (m).
    float peakSlip = 0.0f;   ///< The slip angle of the most grip (radians).
    float brakes = 0.0f;     ///< The deceleration of the brakes alone, if the tyres allow it (m/s²).
    float drag = 0.0f;       ///< Share of the speed lost per second.
    float tyreShare = 0.0f;  ///< Of a turn, what the tyres must bear; the steering helper does the rest.

    explicit CarLimits(const Kivo_CarControllerV3& car);

    /// The most sideways acceleration on level ground (m/s²).
    float Cornering(RoadSurface surface) const;
    /// The most deceleration at that speed (m/s²).
    float Braking(RoadSurface surface, float speed) const;
    /// The slip angle at which the tyres give that sideways acceleration, or the most they have.
    float SlipFor(float acceleration, RoadSurface surface) const;
};

}  // namespace kv
