#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kv {

/// All that a car needs of the race that it is in. The race manager is one; a car without any simply drives.
class RaceControl : public Component {
public:
    /// From the end of the countdown to the finish.
    virtual bool IsRaceRunning() const = 0;
    /// The race camera's object; null when there is none.
    virtual Object* RaceCamera() const = 0;

    virtual void CarIsFinished(int carId) = 0;
    /// A car has hit an obstacle. It counts only in a gymkhana.
    virtual void ObstacleHit(float damage) = 0;

    // For the player's screen.

    virtual void ShowDrift(int points, float multiplier) = 0;
    /// The seconds that are left to get back on the road.
    virtual void ShowFoul(const std::string& secondsLeft) = 0;
    /// Opens the respawn fade.
    virtual void CoverRespawn() = 0;
    /// Plays the fade back after `delay` seconds.
    virtual void UncoverRespawn(float delay) = 0;
};

}  // namespace kv
