#pragma once

#include "race/game_mode.h"

namespace kv {

/// A race against a copy of the player's car. The first across the finish wins; until then the HUD shows the place
/// by straight distance to it.
class HeadToHeadGameMode : public GameMode {
public:
    using GameMode::GameMode;

    void PlayerResultPosition() override;
    void FinishRace(int carId) override;

private:
    /// Of cars that cross within one physics step, the one that reports first need not be in front.
    int FirstAcross(int reportingId) const;
};

/// Side by side down a straight: the player only shifts.
class DragGameMode final : public HeadToHeadGameMode {
public:
    using HeadToHeadGameMode::HeadToHeadGameMode;

    void InitRace() override;
    void UpdateProcessUI() override;
};

class DuelGameMode final : public HeadToHeadGameMode {
public:
    using HeadToHeadGameMode::HeadToHeadGameMode;

    float opponentScore = 0.0f;  ///< The race time at which an opponent finished; 0 until then.

    void InitRace() override;
    void UpdateProcessUI() override;
    void FinishRace(int carId) override;
};

}  // namespace kv
