#pragma once

#include <optional>

#include "core/game_modes.h"
#include "engine/scene/component.h"
#include "playtest/drifter.h"
#include "vehicles/ai/stuck_timer.h"

namespace kv {

class LevelManager;
class TrajectorySpline;

/// A driver in the player's seat, for every race until it is switched off. It works the virtual axes and buttons and
/// has no other power: it races, shifts, drifts or follows the guide path, as the mode asks.
class Autopilot final : public Component {
public:
    /// Before the car reads its input.
    static constexpr int kStepOrder = -10;

    static void SwitchOn(const DrivingStyle& style = kFastStyle);
    /// Lets go of everything.
    static void SwitchOff();

private:
    void OnFrame() override;
    void OnDisable() override;

    /// False outside a running race.
    bool TakeSeat();
    DriverControls Drive();
    void WatchGuide();
    /// From the car's nose (radians).
    float TurnTo(Vec3 target) const;
    bool ShiftIsDue() const;

    static inline Ref<Autopilot> current;

    DrivingStyle style;
    Ref<LevelManager> race;  ///< Found once a race, since looking through the scene every frame is slow.
    Ref<Kivo_CarControllerV3> car;
    GameModes mode = GameModes::Time;
    std::optional<RouteProgress> progress;
    std::optional<RacingDriver> racer;
    std::optional<Drifter> drifter;
    StuckTimer stuck;
    Ref<TrajectorySpline> guide;
    std::optional<Vec3> runUp;  ///< Where it is going back to, for another try at a trigger.
};

}  // namespace kv
