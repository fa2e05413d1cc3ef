#pragma once

#include <memory>

#include "data/enums.h"
#include "vehicles/race_control.h"

namespace kv {

class CarGameManager;
class GameManager;
class GameMode;
class SceneObjects;
class VehicleManager;
struct AllVehicles;
struct GameSessionSettings;

/// Runs the race of a track scene: sets it up as the hub's session says, starts it when the countdown ends, drives
/// its mode, and owns slow motion.
class LevelManager final : public RaceControl {
public:
    /// Real seconds from the scene's start until the race canvas comes up.
    static constexpr float kCanvasDelay = 2.0f;

    Ref<SceneObjects> sceneObjects;  ///< Found in the scene when left empty.
    const AllVehicles* allVehicles = nullptr;

    Ref<GameManager> gameManager;
    GameSessionSettings* settings = nullptr;
    std::unique_ptr<GameMode> CurrentGameMode;
    Ref<VehicleManager> playerVehicle;
    bool game = false;           ///< The race is running.
    int ChoosenControlType = 1;  ///< Below 0, the mode hides the touch layout.
    int PlayerBetSize = 0;

    Ref<Object> currentCameraTransform;
    Event<Object&> OnCameraChanged;

    LevelManager();
    ~LevelManager() override;

    GameSessionSettings& getSessionSettings() const { return *settings; }

    void StartRace();
    /// A car under control has crossed the finish.
    void CarIsFinished(int carId) override;
    /// A foul of a boss or police car. It only shows on the HUD: the live car reports its own to the mode.
    void GymkhanaFoul(float count);

    // Slow motion. The time scale is smoothed towards its target, so entering never quite reaches it.

    void EnterSlomo(float timeScale, float smoothTime, bool useFade);
    /// Does nothing while the race is paused.
    void ExitSlomo(float timeScale, float smoothTime);
    bool inSlomo = false;       ///< The time scale is being moved.
    bool enteredSlomo = false;  ///< Slow motion is wanted.
    float targetTimeScale = 1.0f;

    // Cameras

    void SetCurrentCameraTransform(Object& camera);
    /// Announces the camera without storing it.
    void CameraChanged(Object& camera) { OnCameraChanged.Raise(camera); }
    /// The view from above has no sun flare.
    void SetupFlares(int cameraMode);

    /// Stands the hub's boss car at a spawn point, or behind the cars that are there. Null when the hub has none.
    CarGameManager* LoadBoss(int spawnIndex);

    // For the older race screen

    void SetBetMoneyCount(int count);
    void SetDifficult(int difficult);
    /// The model's place in the catalogue; 0 for an unknown one.
    int GetCarId(OldVehicleName model) const;
    VehicleManager& LoadCar(OldVehicleName model, int spawnIndex);
    bool LoadGhost() const { return false; }
    static float map(float x, float inMin, float inMax, float outMin, float outMax);
    void CheckFlares() {}
    void ChangeCamTo(int /*position*/) {}

    // The race's rules read none of these.
    float time = 0.0f;
    int playerId = 0;
    int FinishCarPosition = -1;
    int winnerId = 0;
    int camFollowID = 0;
    float opponentAccelerationRating = 0.0f;
    float lastTimeUpdate = 0.0f;
    bool useAdBoost = false;
    bool PlayerFinished = false;
    bool useShadows = false;
    Ref<CarGameManager> player;
    Ref<Object> PlayerTransform;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    bool IsRaceRunning() const override { return game; }
    Object* RaceCamera() const override;
    void ObstacleHit(float damage) override;
    void ShowDrift(int points, float multiplier) override;
    void ShowFoul(const std::string& secondsLeft) override;
    void CoverRespawn() override;
    void UncoverRespawn(float delay) override;

    void ChooseTrackPreset();
    void CreateMode();
    void ApplyModeSetup();
    Routine MoveTimeScale();

    float slomoSpeed = 0.1f;  ///< Smoothing time (real s).
    float refsmSpeed = 0.0f;
    float LastFoul = 0.0f;  ///< Game time.
};

}  // namespace kv
