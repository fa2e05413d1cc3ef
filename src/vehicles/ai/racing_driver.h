#pragma once

#include "vehicles/ai/car_motion.h"
#include "vehicles/ai/speed_profile.h"
#include "vehicles/ai/traffic.h"

namespace kv {

/// Drives a car along a route as fast as a style allows. It only says what to do with the controls, so it serves a
/// computer car and a stand-in for the player alike. The car and the route must outlive it.
class RacingDriver {
public:
    /// Plans the whole route for the car as it is configured now, and keeps clear of cars on `obstacleLayers`.
    RacingDriver(const Kivo_CarControllerV3& drivenCar, const Route& route, const DrivingStyle& drivingStyle,
                 LayerMask obstacleLayers = kAllLayers);

    DriverControls Drive(const RouteProgress& progress, float deltaTime);

    const CarLimits& Limits() const { return limits; }

private:
    float Steer(const RouteProgress& progress, const CarMotion& motion) const;
    /// 1 for full throttle .. -1 for full brake.
    float Pedal(const RouteProgress& progress, const CarMotion& motion) const;
    /// On the racing line, as far as the traffic allows.
    Vec3 WayAt(const Route& road, float distance) const;

    const Kivo_CarControllerV3& car;
    DrivingStyle style;
    CarLimits limits;
    RacingLine line;
    SpeedProfile speeds;
    Traffic traffic;
};

}  // namespace kv
