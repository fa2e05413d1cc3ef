#pragma once

#include "race/game_mode.h"

namespace kv {

/// The player alone on the track, with the speed display beside the car.
class SoloGameMode : public GameMode {
public:
    using GameMode::GameMode;

    void InitRace() override;
};

/// Against the clock.
class TimeGameMode final : public SoloGameMode {
public:
    using SoloGameMode::SoloGameMode;

    void UpdateProcessUI() override;
    void PlayerResultPosition() override;
};

/// A mode that the most points win.
class PointsGameMode : public GameMode {
protected:
    using GameMode::GameMode;

    /// Takes `points` as the result, with the place that they hold and the next target to beat.
    void PlaceByPoints(float points);
};

/// A minute of drifting. Only its timer ends it.
class DriftGameMode : public PointsGameMode {
public:
    static constexpr float kDuration = 60.0f;  ///< Seconds of game time.

    explicit DriftGameMode(kv::SceneObjects& sceneObjects) : PointsGameMode(sceneObjects) {}

    void InitRace() override;
    void UpdateRace() override;
    void UpdateProcessUI() override;
    void PlayerResultPosition() override;
};

/// Drifting against another car. No value of `GameModes` makes one.
class DuelDriftGameMode final : public DriftGameMode {
public:
    using DriftGameMode::DriftGameMode;

    void InitRace() override;
    void UpdateRace() override;
    void PlayerResultPosition() override;
};

/// Along a guide path with a stock of points, which time and fouls eat away.
class GymkhanaGameMode : public PointsGameMode {
public:
    static constexpr float kPointsPerSecond = 60.0f;
    static constexpr float kFoulPause = 2.0f;  ///< Seconds of game time after a foul in which no other counts.

    explicit GymkhanaGameMode(kv::SceneObjects& sceneObjects) : PointsGameMode(sceneObjects) {}

    void InitRace() override;
    void UpdateRace() override;
    void PlayerResultPosition() override;

    void GymkhanaFoul(float count);

private:
    float LastFoul = 0.0f;  ///< Game time.
    float owed = 0.0f;      ///< The part of a point that time has taken and `time` does not show yet.
};

// Drives without rules of their own; the race manager sets the scene up for each.

class CircleGameMode final : public SoloGameMode {
    using SoloGameMode::SoloGameMode;
};

class BetGameMode final : public SoloGameMode {
    using SoloGameMode::SoloGameMode;
};

class ChaseGameMode final : public SoloGameMode {
    using SoloGameMode::SoloGameMode;
};

class FreeGameMode final : public SoloGameMode {
    using SoloGameMode::SoloGameMode;
};

}  // namespace kv
