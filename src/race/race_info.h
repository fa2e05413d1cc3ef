#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "world/all_levels.h"

namespace kv {

class VehicleManager;
struct GameSessionSettings;

/// The target, cash and XP of each place in the race that the hub's session describes. Places count from 0.
class RaceInfo final : public Component {
public:
    static constexpr int kNoPlace = 3;

    /// Call it whenever the session has changed.
    void UpdateResults();

    /// The targets in place order: three, one where only a win counts, or none when the track does not offer the
    /// mode. It is the same list for the whole run, so a reference sees every update.
    const std::vector<float>& GetRaceResults() const { return _raceResults; }
    const std::vector<float>& GetRaceMoneyPrizes() const { return _raceMoneyPrizes; }
    const std::vector<float>& GetRaceXpPrizes() const { return _raceXpPrizes; }

    static const LevelTargetResults::ResultForGameMode* GetResultsForGameMode(const LevelTargetResults* currentLevel,
                                                                              GameModes mode);

    /// What is shown before the race; empty for a place that the race does not have.
    std::string GetTextForResult(int index) const;
    std::string GetTextForMoneyPrize(int index) const;
    std::string GetTextForXpPrize(int index) const;

    /// What a finishing place pays. It comes from the track, and so may differ from what was shown.
    int GetMoneyPrize(int playerResultPosition) const;
    int GetXpPrize(int playerResultPosition) const;

    std::string GetPlayerResult(float playerResult, int playerResultPosition) const;
    /// The target of the championship stage.
    std::string GetCareerTopResult() const;

    // The game modes place the player themselves, and use neither of these.

    /// `playerResult` receives the value that decided.
    int GetPlayerPosition(float playerTime, float driftPoints, float gymkhanaPoints,
                          const std::vector<Ref<VehicleManager>>& racers, int playerId, float& playerResult) const;
    /// The place that a running score holds; `raceTarget` receives the target to show beside it.
    int GetPlayerCurrentResult(float score, std::string& raceTarget);

private:
    static const GameSessionSettings& Session();
    static int StageDifficulty();
    /// These two give null for what the session's track does not have or pay.
    static const LevelTargetResults::TargetResult* Entry(int difficulty);
    static const LevelTargetResults::TargetResult* PrizeEntry(int place);

    void AddPlace(int difficulty, std::optional<float> target = {}, std::optional<int> money = {});
    void AddMissionPlaces();
    std::string TargetTextOf(int place) const;
    int PlaceOf(float score) const;

    std::vector<float> _raceResults;
    std::vector<float> _raceMoneyPrizes;
    std::vector<float> _raceXpPrizes;
    int _currentPlayerPosition = kNoPlace;
    std::string _currentRaceTarget;
};

}  // namespace kv
