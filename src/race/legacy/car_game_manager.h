#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/game_modes.h"
#include "engine/scene/component.h"
#include "race/legacy/car_ghost.h"
#include "vehicles/legacy/car_settings.h"

namespace kv {

class CamFollow;
class CircleCheckPoint;
class DetailToPaint;
class GameManager;
class LevelManager;
class RPM;
class VehicleSpeed;
struct Material;

/// The older race component, beside the controller of a boss or police car. It finishes, counts laps, takes fouls
/// and chase damage, dresses the car, and records or plays a ghost.
class CarGameManager final : public Component {
public:
    using CarPositions = GhostFrame;
    using SavedDataToGame = GhostFrame;
    using Ghost = CarGhost;
    using Variants = std::vector<Ref<Object>>;

    /// The variants of one wheel.
    struct WheelsModels {
        Variants Models;
    };

    static constexpr float kNoTime = 999.0f;

    // The race (car_game_manager.cpp)

    /// Finds the controller, and takes control away.
    void Setup(bool initAuto);
    void SetLM(LevelManager& levelManager);
    void StartRace();
    void FinishRace();
    /// A foul; it counts only in a gymkhana.
    void AccuracyDamage(float count);
    /// Shakes the follow camera, when this is the player's car.
    void Shake(float magnitude);
    /// True at most once in a second.
    bool checkLastTimeTriggerInteraction();

    /// The race has yet to start, or more than three quarters of the checkpoints have been passed.
    bool doPlayerEndedLap() const;
    void newLap(bool first);

    /// Has a `DontGoThroughThings` shadow the car's colliders.
    void UseObstacleCollider();
    void AddNavMeshObstacle();
    /// Moves the player's ears from the follow camera to a point above the car.
    void AddAudioListener();

    // Styling and paint (car_game_manager_looks.cpp)

    /// The lists are those of a `CarSettings`. One that is too short is ignored.
    void Configure(std::span<const int> items, std::span<const float> tunning);
    /// An index out of range hides every variant.
    static void SetCurrentItem(const Variants& variants, int index);
    void SetCurrentWheels(int index);
    /// Collects the variants from the styling parts under the car.
    void GetAllMeshes();
    /// Body and wheels each get a colour drawn by lot.
    void PaintCar(const CarSettings& settings);
    static void PaintItem2(std::span<const Ref<DetailToPaint>> details, bool random);
    void BackupMaterials();
    void RestoreMaterials();
    void PaintCarToGhost();

    // Ghosts (car_game_manager_ghost.cpp)

    /// Adds a frame to `Inputs` in every physics step, until a little after the finish.
    Routine StartRecord();
    /// The ghost of what has been recorded.
    Ghost SaveData() const;
    static Ghost SaveNewGhost(std::span<const CarPositions> frames);
    static std::vector<SavedDataToGame> GetData(const GhostPath& path) { return path.Frames(); }
    /// Takes the car's physics away, and stands it on the record's first frame. `StartRace` plays the rest.
    void MakeCarGhost(Ghost record);
    Routine GhostPlay(int length);

    // The roles and options make no difference to this car.

    void MakeCarBoss(int /*difficult*/) {}
    void MakeCarBot(const CarSettings& /*settings*/, int /*difficult*/, bool /*training*/, bool /*isPlayerForBet*/) {}
    void MakeCarDrag(const CarSettings& /*settings*/, bool /*isPlayer*/, RPM* /*rpm*/) {}
    void MakeCarDragBoss() {}
    void MakeCarPlayer(const CarSettings& /*settings*/, int /*difficultDelay*/) {}
    void SetupVehicleBehaviour() {}
    void SetupVehicleSpeed(VehicleSpeed* /*vehicleSpeed*/) {}
    void EnableWorldSpeed() {}
    void CheckDrift() {}
    void ChangeWorldSpeed(bool /*on*/) {}
    void ChangeSounds(bool /*on*/) {}
    void ChangeSmoke(float /*value*/) {}

    // Set by the car's template
    OldVehicleName Vehicle = OldVehicleName::Pipit;
    Variants Bodies, Roofs, Hoods, Spoilers;
    std::vector<WheelsModels> WheelsM;
    bool isBot = false;
    bool saveThisToGhost = false;  ///< A finished recording is announced by `OnGhostRecorded`.
    std::string FinishString = "Finish";

    // Set by the spawner
    Ref<LevelManager> lm;
    GameModes GameMode = GameModes::Time;
    int carPositionId = 0;  ///< The spawn point's index.
    int carID = 0;

    Ref<GameManager> gameManager;
    Ref<Kivo_CarControllerV3> carController;
    Ref<Object> carTransform;  ///< The chassis.
    Ref<Object> ObstaclesCollider;
    std::vector<int> StylingItems;

    bool isRacingNow = false;
    float time = kNoTime;  ///< s.
    int laps = -1;         ///< 0 from the first crossing of the line.
    std::vector<Ref<CircleCheckPoint>> CheckPoints;
    float VehicleHealth = 100.0f;  ///< In a chase, each hit takes its speed in m/s.

    bool isGhost = false;
    Ghost ghost;
    std::vector<CarPositions> Inputs;      ///< Recorded in this race.
    std::vector<SavedDataToGame> Inputs3;  ///< To be played.
    Event<const Ghost&> OnGhostRecorded;

    // Nothing reads these.
    CarSettings carSettings;
    std::shared_ptr<Material> ghostMaterial;
    std::string RacerName;
    float bestTime = 0.0f;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void BindController();
    /// Tells whether that crossing of the line ends the race.
    bool CountLap();
    void TakeHit(float speed);
    void ReportFinish();
    CamFollow* FollowCamera() const;

    void ShowStyling(std::span<const int> items);
    void ApplyTuning(std::span<const float> tunning);
    void FindPaintable();

    std::vector<Ref<DetailToPaint>> _mesh;
    std::vector<Ref<DetailToPaint>> _wheelsMesh;
    GhostWheelModels WheelModels;          ///< Of a ghost.
    float lastTimeColliderTrigger = 0.0f;  ///< Game time, like the next.
    float lastCarSmash = 0.0f;
};

}  // namespace kv
