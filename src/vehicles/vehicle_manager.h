#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics/analytics_vocabulary.h"
#include "vehicles/tunable_car.h"

namespace kv {

class DetailToPaint;
class Kivo_CarControllerV3;
class LightSystem;
class PlayerVehicle;
class RaceControl;
class StylingDetailBase;
class VehicleSpeed;
class WheelCollider;

/// The game's own component on every car. It turns an owned car into physical values and looks, hands the player's
/// input to the controller, scores drifting, and puts a lost car back on the road.
///
/// A car is woken once: by `ConfigurateForRace`, or by `BasicSetup` for the garage.
class VehicleManager final : public Component, public TunableCar {
public:
    /// The drift points that a `driftCount` of 1 is worth.
    static constexpr float kPointsPerDriftCount = 100.0f;

    // Setting up a race (vehicle_manager_race.cpp)

    /// Call it at the spawn point, which is also where the car respawns until it has passed a checkpoint.
    void ConfigurateForRace(std::shared_ptr<PlayerVehicle> owned);
    static void ConfigWheel(WheelCollider& wheel, bool drift);
    void ConfigForSportSetup();
    void ConfigForRallySetup();
    void ConfigForDriftSetup();
    /// Takes the automatic throttle and the assists from the options.
    void ApplyVehicleControls();
    /// Full throttle and no steering; the player shifts by hand.
    void MakeCarForDrag(bool isPlayer);
    void StartRace();

    // Driving (vehicle_manager_driving.cpp)

    void Inputs();
    /// Takes the race's one boost, when the throttle is down.
    void NitroInput();
    /// Shows or hides the speedometer beside the car.
    void SwitchWorldSpeed(bool use);
    int DriftPoints() const { return RoundToInt(driftCount * kPointsPerDriftCount); }
    bool AnyWheelGrounded() const;
    void AccuracyDamage(float count);

    // Respawning (vehicle_manager_respawn.cpp). The delays belong to the car, and end with it.

    /// Takes control away and starts a respawn, unless one is under way or the race is not running.
    void ResetToPosition();
    void ResetToNearestWaypoint();
    void ReturnControl();
    /// Respawns a car that has landed on its roof.
    void FlipAction();
    /// Counts the time spent lying still and overturned.
    void ResetCar();

    // The garage and the looks (vehicle_manager_garage.cpp)

    /// Finds the styling parts and prices everything. The last step of building a car.
    void SetupTrackCar();
    void BasicSetup();
    /// Binds an owned car and takes its styling, which `ResetToDefaultStyling` then shows.
    void GarageNewSetup(std::shared_ptr<PlayerVehicle> owned);
    void GetFromNewStyling();
    /// Writes the styling and the paint slots into the owned car's current set, and marks it changed.
    void SetToNewStyling();
    /// Shows the chosen variant of every part.
    void ResetToDefaultStyling();
    void ResetToCurrentWheels();
    /// Gives these renderers a paint of their own, leaving the shared materials alone.
    static void PaintItem(std::span<DetailToPaint* const> markers, const CarColor& color);
    void PaintCar(const VehicleUtility::CarSetup& setup);
    /// Previews the ride height of a tuning step, as the next does the track.
    void UpdateSuspension(int step);
    void UpdateWheelsBase(int step);

    using TunableCar::Styling;
    const VehicleSettings& Settings() const override { return *vehicleSettings; }
    VehicleUtility::Details& Styling(Enums::StylingPart part) override;
    StylingDetailBase& StylingPart(Enums::StylingPart part) const;
    void ShowInstalledStance() override;

    // The older garage and race (legacy/vehicle_manager_setups.cpp)

    void ConfigurateForRace(const VehicleUtility::CarSetup& setup);
    void SetupVehicleBehaviour(bool drift);
    void ConfigurateForGarage(const VehicleUtility::CarSetup& setup);
    void LoadStyling(const VehicleUtility::CarSetup& setup);
    /// Converts the record that an older version stored under the model's name.
    void OldConfig();

    // Set by the car's template
    VehicleSettings* vehicleSettings = nullptr;  ///< The catalogue's.
    Enums::AwalibleVehicles CarName = Enums::AwalibleVehicles::Pipit;
    Ref<Kivo_CarControllerV3> vehicle;
    Ref<StylingDetailBase> Bodies, Hoods, Roofs, Spoilers, Wheels;
    Ref<LightSystem> lightSystem;
    Ref<VehicleSpeed> speedInfo;

    // Set by the spawner
    Ref<RaceControl> levelManager;
    int carId = 0;                ///< The car's index in the race.
    bool isBot = false;           ///< Reads no input and shows nothing on the screen.
    bool isOnlinePlayer = false;  ///< Reads no input.

    std::shared_ptr<PlayerVehicle> playerVehicle;
    std::string ID;  ///< Of the owned car bound in the garage.
    std::vector<Ref<StylingDetailBase>> allStylingParts;
    bool DriftMode = false;
    bool autoGas = false;          ///< Full throttle unless braking.
    float driftCount = 0.0f;       ///< The race's drift score.
    float driftMultiplyer = 0.0f;  ///< What the last frame's slide was worth.
    bool startedRespawn = false;

    float trackResult = 0.0f;  ///< The car itself does not use it.

private:
    using RespawnReason = VORLAN::AnalyticsVocabulary::ParameterRespawnReasonTypes;

    static constexpr float kSteeringAtRest = 15.0f;  ///< The controller's `steeringSensitivity`.

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void ApplyDrive();
    void ConfigChassis(float rearTorqueShare);
    void ConfigSharedHandling();
    void Paint(const CarColor& body, const CarColor& rims);
    void ScoreDrift();
    void CountOffRoad();
    void RememberCheckpoint(const Object& checkpoint);
    void ReportRespawn(RespawnReason reason) const;

    float verticalInput = 0.0f;
    float horizontalInput = 0.0f;
    float nitroInput = 0.0f;  ///< Boost left (s).
    bool nitroWasUssed = false;
    bool automaticGear = false;  ///< While false, "GearUp" shifts up.
    bool blockSteering = false;
    bool updateSpeedInfo = false;

    Vec3 StartPosition;
    Vec3 LastWaypointPos;  ///< Zero until a checkpoint has been passed.
    Quat LastWaypointRot;
    float yOffsetFromGround = 0.0f;  ///< How far above those a car respawns (m).
    bool Offroad = false;
    bool CarIsFlipped = false;      ///< A flip's respawn is pending.
    float offroadcounter = 0.0f;    ///< s; spells off the road add up.
    float extraoffroadtime = 0.0f;  ///< Grace after a respawn (s).
    float resetTime = 0.0f;         ///< s; spells overturned add up.

    // Nothing in the game reads these.
    bool nitro = false;
    float airResetTime = 0.0f;
    float extraDriftForce = 2.0f;
};

}  // namespace kv
