#pragma once

#include "vehicles/ai/racing_driver.h"

namespace kv {

/// Drives for drift points. A slide turns the car more tightly than most bends do, so it swings from one side of the
/// road to the other, and drives normally whenever it is too slow or too near a barrier for that.
class Drifter {
public:
    Drifter(const Kivo_CarControllerV3& drivenCar, const Route& route);

    DriverControls Drive(const RouteProgress& progress, float deltaTime);

private:
    /// How far to the `side` of the road's middle the car would get if it swung the other way now (m).
    float Overshoot(const RouteProgress& progress, const CarMotion& motion) const;

    const Kivo_CarControllerV3& car;
    RacingDriver racer;
    bool sliding = false;
    float side = 1.0f;  ///< The way that the slide turns: 1 right, -1 left.
};

}  // namespace kv
