#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "vehicles/physics/car_audio.h"
#include "vehicles/physics/car_damage.h"
#include "vehicles/physics/car_drivetrain.h"
#include "vehicles/physics/car_handling.h"

namespace kv {

class Kivo_TruckTrailer;
class Kivo_WheelCollider;
class RigidBody;
struct Kivo_Settings;

/// Turns a driver's inputs into engine speed, gear, torque and the forces that help the handling; the wheels then
/// apply them. It is configured by writing its fields, which its four bases group by concern, and does nothing until
/// it is woken.
class Kivo_CarControllerV3 : public Component,
                             public CarDrivetrain,
                             public CarHandling,
                             public CarAudio,
                             public CarDamage {
public:
    /// After whatever writes its inputs, and before its wheels.
    static constexpr int kStepOrder = 10;
    static constexpr int kRaceGears = 5;
    static constexpr int kReverse = -1;  ///< For `ChangeGear`.

    enum class IndicatorsOn { Off, Right, Left, All };
    enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };

    struct ConfigureVehicleSubsteps {
        float speedThreshold = 10.0f;  ///< m/s.
        int stepsBelowThreshold = 5;
        int stepsAboveThreshold = 5;
    };

    /// At the end of the frame in which a car that is not externally controlled was enabled.
    static inline Event<Kivo_CarControllerV3&> OnKivoPlayerSpawned;
    static inline Event<Kivo_CarControllerV3&> OnKivoPlayerDestroyed;
    /// An impact of the scene manager's active player car.
    static inline Event<Kivo_CarControllerV3&, const Collision&> OnKivoPlayerCollision;

    /// For a race. The torque curves are built now, and keep the top speed that the car has at this moment.
    void AwakeMe();
    /// For standing in the garage. It may be called again and again.
    void AwakeGarage();

    // The gearbox

    /// Builds `gears` from `totalGears` and `maxspeed`.
    void InitGears();
    /// Builds `gears` and the torque curves.
    void CreateGearCurves();
    void GearShiftUp();
    /// From first gear into reverse. Unlike `GearShiftUp`, it does not wait for a running change.
    void GearShiftDown();
    Routine ChangeGear(int gear);

    // The engine

    /// Without `instantStart` the starter turns for a second first.
    void StartEngine(bool instantStart = false);
    void KillEngine();
    void KillOrStartEngine();
    void SetEngine(bool running);

    void SetCanControl(bool value) { canControl = value; }
    bool AIController() const { return externalController; }
    static Kivo_Settings& KivoSettings();
    bool runEngineAtAwake() const;
    bool autoReverse() const;

    // The inputs as they take effect. In an automatic car's reverse, throttle and brake swap. Reading the throttle
    // or the fuel with an empty tank stops the engine.

    float _gasInput();
    float _brakeInput() const;
    float _boostInput();
    float _fuelInput();
    float _steerInput() const;
    /// Against the drift angle, but only past the slip of a car that still grips, so that it never swings a car
    /// that is merely turning back out of its turn.
    float _counterSteerInput() const;

    /// Along the car's own forward axis (m/s).
    float ForwardSpeed() const;
    /// It lies on its side or its roof.
    bool IsOverturned() const;

    // Dents

    /// Without a list of deformable meshes, takes all but the wheels'.
    void InitDamage();
    void LoadOriginalMeshData();

    // Authoring aids

    /// Finds the body and the wheels and links each wheel to its model. Tells whether there is a chassis.
    bool EditorSetup();
    /// Makes a wheel for each wheel model, sized from its meshes.
    void CreateWheelColliders();
    void PreviewSmokeParticle(bool on);

    // The driver

    bool canControl = true;           ///< False holds the car on its handbrake.
    bool externalController = false;  ///< The computer or a replay drives.
    bool isSleeping = false;          ///< The wheels leave torque, steering and brakes as they are.
    bool permanentGas = false;        ///< Full throttle unless braking.
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;   ///< -1 left .. 1 right.
    float clutchInput = 0.0f;  ///< 0 closed .. 1 open; worked by the controller itself.
    float handbrakeInput = 0.0f;
    float boostInput = 0.0f;
    float idleInput = 0.0f;
    float fuelInput = 0.0f;  ///< 1 while the engine runs.

    // Set by the car's template

    Ref<RigidBody> rigid;
    Ref<Object> COM;      ///< Marks the centre of mass.
    Ref<Object> chassis;  ///< The body's model.
    Ref<Kivo_WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider;
    Ref<Kivo_WheelCollider> RearLeftWheelCollider, RearRightWheelCollider;
    std::vector<Ref<Kivo_WheelCollider>> ExtraRearWheelsCollider;
    std::vector<Ref<Kivo_WheelCollider>> allWheelColliders;
    Ref<Object> FrontLeftWheelTransform, FrontRightWheelTransform;
    Ref<Object> RearLeftWheelTransform, RearRightWheelTransform;
    std::vector<Ref<Object>> ExtraRearWheelsTransform;
    Ref<Object> SteeringWheel;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::XAxis;
    float steeringWheelAngleMultiplier = 3.0f;
    ConfigureVehicleSubsteps configureVehicleSubsteps;

    // Nothing in the game reads these.
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    float indicatorTimer = 0.0f;
    float chassisVerticalLean = 4.0f;
    float chassisHorizontalLean = 4.0f;
    Ref<Kivo_TruckTrailer> attachedTrailer;

protected:
    enum class Waking { Asleep, Garage, Race };

    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine AnnounceSpawn();
    void Hold();
    void TurnSteeringWheel();
    /// Front left, front right, rear left, rear right.
    std::array<Object*, 4> WheelModels() const;

    // car_controller_input.cpp
    void Inputs();
    void ReadKeyboard();
    void ReadGamepad();
    bool SwapsPedalsInReverse() const { return automaticGear && !semiAutomaticGear; }
    bool HasNitro() const;

    // car_controller_engine.cpp
    Routine StartEngineDelayed();
    void Engine();
    /// Unless `always`, only after the brake has been released at a crawl.
    void AllowReverse(bool always);
    void RevLimiter();
    void Launch();
    void Turbo();
    void NOS();
    /// Uses nitro up while it is `wanted` on full throttle, and otherwise refills it.
    void BurnNitro(bool wanted);
    void Fuel();
    void EngineHeat();
    float MeanWheelRpm() const;

    // car_controller_gearbox.cpp
    void Clutch();
    void GearBox();
    void ChooseDirection();
    void ShiftAutomatically();

    // car_controller_handling.cpp
    void SteeringLock();
    void AntiRollBars();
    void DriftVariables();
    void SteerHelper();
    /// Makes the helper's two markers. False when they were there already.
    bool CreateSteerMarkers();
    /// The helper's work. The yaw that it adds is divided by `divisor`.
    void FollowSteering(float divisor);
    void TractionHelper();
    void AngularDragHelper();
    void ESPCheck();
    void DriftTorque();
    void HoldSlide();
    void PlaceCenterOfMass();
    void ResetCar();

    // car_controller_audio.cpp
    void CreateAudios();
    void CreateNitroSounds();
    void CreateTurboSounds();
    void CreateBlowSound();
    void EngineSounds();
    void Sounds();
    void ReversingSound();
    void TurboSound();
    void PlayBlowout();
    void PlayStarter();
    void PlayGearShift();
    void PlayCrash();

    // car_controller_damage.cpp
    void Dent(const Collision& collision);
    void DeformMesh(MeshRenderer& renderer, originalMeshVerts& original, const Collision& collision, float cosine);
    void CollisionParticles(Vec3 point);
    void Repair();

    Waking waking = Waking::Asleep;
    std::optional<Quat> orgSteeringWheelRot;  ///< At rest.
    RandomGenerator soundDice;
};

}  // namespace kv
