#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/legacy/wheel_recorder.h"
#include "vehicles/respawn_rules.h"

namespace kv {

class CarGameManager;
class GameManager;
class Kivo_Camera;
class LevelManager;
class LightSystem;
class RPM;
class VehicleSpeed;

/// The controller from before `VehicleManager`: it reads the player's input, drives the wheels, counts fouls and
/// respawns the car all by itself. Its wheels are `Kivo_WheelCollider_old`.
///
/// It shares the handling aids, the nitro, the turbo and the dents with the live controller. An operation that has
/// a live one's name replaces it, so call them on this type.
class Kivo_CarControllerV3_old final : public Kivo_CarControllerV3 {
public:
    using InputRecorder = WheelRecorder;

    Kivo_CarControllerV3_old();

    // Setting up. Each of the three wakes the car, once. They need the hub.

    void Init(CarGameManager& manager);
    void Initialization();
    void Start2() { Initialization(); }

    /// Takes the player's options.
    void SetupCarSystems();
    /// Full throttle and no steering; the player shifts by hand.
    void MakeCarForDrag(bool isPlayer);
    void SetDelay(int difficulty);
    void ChangeSpeedInfoVisability(bool visible);
    /// A flying car has less drag, and may tumble freely.
    void AirPhysics(bool on);
    static float map(float x, float inMin, float inMax, float outMin, float outMax);

    // Engine and gearbox (old_controller_drivetrain.cpp)

    /// The starter turns for a second first.
    void StartEngine();
    void KillOrStartEngine();
    /// Builds the gears' speeds and curves, if the top speed has changed.
    void TorqueCurve();
    Routine ChangeGear(int gear);

    // Respawning (old_controller_respawn.cpp)

    /// Takes control away and starts a respawn, unless one is under way or the race is not running.
    void ResetToPosition();
    void ResetToNearestWaypoint();
    void ReturnControl() { canControl = true; }
    /// Respawns a car that has landed on its roof, after a moment of slow motion.
    void FlipAction();
    /// Counts the time spent lying still and overturned.
    void ResetCar();
    Routine Timer(float delay, bool realTime, Action action);

    // Settings

    WheelType _wheelTypeChoise = WheelType::RWD;
    bool runEngineAtAwake = true;
    bool autoReverse = true;
    bool autoGas = false;        ///< Full throttle unless braking.
    bool autohandbrake = false;  ///< Steering at speed pulls the handbrake.
    bool useHandbrake = false;   ///< The brake acts like the handbrake.
    bool blockSteering = false;
    bool DriftMode = false;  ///< Throttle and steering together yaw the car.
    float driftSize = 1.0f;
    bool AutoTracktionHelperStrength = false;  ///< The traction helper grows with the speed.
    ForceMode forceMode = ForceMode::Force;    ///< Of the downforce.

    // How the lock narrows with the speed; the first that is set holds.
    bool useEaseOut = false;
    bool useEaseIn = false;
    bool useSmoothInOut = true;

    float targetDrag = 0.025f;  ///< In the air, like the next.
    float targetAngularDrag = 0.0375f;
    float defaultDrag = 0.1f;
    float defaultAngularDrag = 0.1f;

    std::shared_ptr<const AudioClip> engineClipOn, engineClipOff;
    Ref<RPM> rpm;  ///< Told of each shift up by hand.
    Ref<VehicleSpeed> speedInfo;

    // The recorder

    bool RecordInput = false;  ///< Allows the next two.
    bool Recording = false;
    bool Playing = false;             ///< Cleared when the replay has ended.
    std::optional<InputRecorder> ir;  ///< Made by the first recorded step.
    int step = 0;                     ///< The next to be replayed.

    // State

    Ref<CarGameManager> cgm;
    std::vector<float> gearSpeed;  ///< At which each gear's pull has faded (km/h).
    bool engineStarting = false;
    int groundedWheelsCount = 0;
    bool AnyWheelGrounded = false;
    bool CarIsFlying = false;
    bool CarIsJumping = false;  ///< Flying for longer than a bump would make it.
    float timeInAir = 0.0f;     ///< Of this flight (s).
    float flyCounter = 0.0f;    ///< Of all jumps at speed (s).
    float driftCounter = 0.0f;
    float driftMultiplyer = 0.0f;  ///< What the last frame's slide was worth.
    bool Offroad = false;          ///< In an off-road zone.
    float offroadcounter = 0.0f;   ///< s.
    bool startedRespawn = false;
    bool CarIsFlipped = false;

    // Kept up, but nothing reads these.
    bool sleepingRigid = false;
    bool isOnOffroadTrack = false;
    bool anyWheelAtGround = false;
    bool anyWheelAtTrackGround = false;
    float currentBrakeTorque = 0.0f;
    float currentEngineTorque = 0.0f;
    float orgMinSteerAngle = 0.0f;
    float lastGearUpTime = 0.0f;
    float gearDelay = 0.0f;
    float TurningSens = 0.25f;
    float currentTurningSens = 0.25f;
    std::vector<float> gearRPM;

    // Nothing uses these at all.
    float frontCamber = 0.0f;
    float rearCamber = 0.0f;
    float temp = 0.0f;
    float steerRef = 0.0f;
    float newVerticalInput = 0.0f;
    bool initOnEnable = false;
    bool smoothedSteering = false;
    bool useSmooth = false;
    bool useMulyiplier = false;
    bool useMap = false;
    bool DragHeat = false;
    bool AllowOffroad = true;
    bool inRespawnZone = false;
    Vec3 lastVelocity;
    Vec3 lastAngularVelocity;
    Ref<WheelCollider> anyWheel;
    Ref<Kivo_Camera> carCamera;

private:
    static constexpr float kOffRoadMemory = 2.0f;  ///< s.

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetUpBody();
    void CreateSparks();
    void CountStunts();
    void TakeControls();
    void Inputs();
    void ShiftByHand();
    void SummariseGround();
    /// Tells whether the recording drives the wheels in this step.
    bool RecordOrReplay();
    void Steer();
    void HelpHandling();
    void PressDown();

    // old_controller_drivetrain.cpp
    Routine RunStarter();
    float RearWheelSpeed() const;
    void SteeringLock();
    void Engine();
    void DriveWheels();
    void ApplyMotorTorque(Kivo_WheelCollider& wheel, float torque);
    void Brakes();
    void RevLimiter();
    void Clutch();
    void GearBox();

    // old_controller_audio.cpp
    bool SoundsAreOn() const;
    void CreateAudios();
    void EngineSounds();
    void ReversingSound();
    void PlayOnce(std::string name, float minDistance, float maxDistance, std::shared_ptr<const AudioClip> clip);

    // old_controller_respawn.cpp
    /// Null outside a race.
    LevelManager* Race() const;
    /// Also null for a computer's car.
    LevelManager* PlayersRace() const;
    void CountOffRoad();
    void ForgetOffRoad();
    void CountStranded();

    Ref<GameManager> gameManager;
    Ref<LightSystem> ls;
    Ref<AudioSource> engineSoundOn, engineSoundOff;
    bool inited = false;
    bool updateSpeedInfo = false;
    float defMaxSpeed = 0.0f;  ///< The top speed that the curves were built for.
    float hInput = 0.0f;
    float verticalInput = 0.0f;

    Vec3 StartPosition;
    Vec3 LastWaypointPos;  ///< Zero until a checkpoint has been passed.
    Quat LastWaypointRot;
    float yOffsetFromGround = 0.0f;                        ///< How far above those a car respawns (m).
    float airResetTime = 0.0f;                             ///< Spent slow, with a wheel off the ground (s).
    float extraoffroadtime = RespawnRules::kOffRoadGrace;  ///< Left until the foul counts (s).
    float airtimeatoffroad = kOffRoadMemory;               ///< Left until the count is forgotten (s).
    float lastTimeFoulUpdate = 0.0f;                       ///< Game time.
};

}  // namespace kv
