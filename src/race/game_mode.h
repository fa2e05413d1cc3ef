#pragma once

#include <memory>
#include <vector>

#include "core/game_modes.h"
#include "engine/scene/component.h"
#include "race/race_info.h"

namespace kv {

class GameProcessUI;
class PlayerVehicle;
class SceneObjects;
class VehicleManager;

/// What a finished race reports.
struct RaceOutcome {
    int playerResultPosition = RaceInfo::kNoPlace;
    float playerResult = 0.0f;  ///< Seconds or points.
    int moneyPrize = 0;
    int xpPrize = 0;
    int driftPoints = 0;
    const LevelTargetResults* level = nullptr;
    GameModes gameMode = GameModes::Time;
    int ChampionshipMoneyCount = 0;  ///< Above 0 only for the win that completes a championship.
    int ChampionshipXPCount = 0;
};

/// The rules of one race. The base holds what all modes share: the cars, the clock, the player's place, and the
/// whole finish with its prizes and statistics.
class GameMode {
public:
    using levelFinished = Event<const RaceOutcome&>;

    /// Null for a value that is no mode.
    static std::unique_ptr<GameMode> GetCurrentGameMode(GameModes mode, kv::SceneObjects& sceneObjects);

    explicit GameMode(kv::SceneObjects& sceneObjects);
    virtual ~GameMode() = default;

    /// Spawns and configures the cars.
    virtual void InitRace();
    virtual void StartRace();
    /// Every frame while the race runs.
    virtual void UpdateRace();
    virtual void UpdateProcessUI();
    virtual void PlayerResultPosition() {}
    /// Ends the race with the place last worked out. A race finishes once: later finishers only lose control.
    virtual void FinishRace(int carId);

    /// A copy of the owned car on that spawn point, running but not under control. The caller adds it to `RaceCars`.
    VehicleManager& SpawnVehicle(const std::shared_ptr<PlayerVehicle>& owned, int spawnIndex);
    /// For an online race, of which there are none: a car that is in no scene.
    static std::unique_ptr<VehicleManager> SpawnOnlineVehicle();
    /// Puts the speed display beside the player's car, switched off.
    void EnableSpeedometer();

    levelFinished OnRaceFinished;  ///< Raised once.

    Ref<kv::SceneObjects> SceneObjects;
    Ref<Object> GameModeCamera;
    Ref<VehicleManager> PlayerCar;
    std::vector<Ref<VehicleManager>> RaceCars;  ///< The player's first.
    std::vector<float> raceResults;             ///< The targets in place order; see `RaceInfo::GetRaceResults`.

    float time = 0.0f;  ///< The race clock: seconds driven, seconds left in Drift, points left in Gymkhana.
    bool playerFinished = false;
    int playerPosition = RaceInfo::kNoPlace;  ///< 0 is first.
    int playerRaceTargetId = 0;               ///< The place whose target the HUD shows.
    float playerRaceTarget = 0.0f;
    float playerResult = 0.0f;
    float playerTime = 0.0f;
    float playerDistance = 0.0f;  ///< m
    float playerDriftPoints = 0.0f;
    float playerGymkhanaPoints = 0.0f;

protected:
    static GameSessionSettings& Session();
    GameProcessUI& Hud() const;

    /// Spawns the session's car as the player's, and the first of `RaceCars`.
    void SpawnPlayer(int spawnIndex);
    /// Another copy of the player's car, added to `RaceCars`.
    VehicleManager& SpawnOpponent(int spawnIndex);
    /// Last of all, since every car that is spawned draws the camera to itself.
    void AimCarCamera();

    void CountDistance();
    /// True at most ten times in a second of game time, and never after the finish.
    bool HudRefreshIsDue();

private:
    static void ReportStart();
    void TakeControlFrom(int carId);
    void SettleChampionship(RaceOutcome& outcome) const;
    void UpdateRaceData(const RaceOutcome& outcome) const;

    float lastTimeUpdate = 0.0f;  ///< Game time of the last HUD refresh.
};

}  // namespace kv
