#pragma once

#include <vector>

#include "vehicles/ai/car_limits.h"
#include "vehicles/ai/driving_style.h"
#include "vehicles/ai/racing_line.h"

namespace kv {

/// The highest speed at each point of a line from which a car still makes every bend and crest ahead.
class SpeedProfile {
public:
    SpeedProfile(const Route& route, const RacingLine& line, const CarLimits& car, const DrivingStyle& style);

    /// m/s, at that distance along the route.
    float At(float distance) const;

private:
    void BrakeForBends(const RacingLine& line, const CarLimits& car, float effort);

    const Route& road;
    std::vector<float> speeds;  ///< One for each of the road's points.
};

}  // namespace kv
