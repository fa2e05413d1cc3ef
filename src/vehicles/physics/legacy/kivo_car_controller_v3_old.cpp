/*
 * Runs a whole car: reads the controls in each frame and turns them into forces in each physics
 * step. Initialization must have run first, through Init or directly, since frames, steps and
 * collisions return early until then. OnFrame leaves gas, brake, handbrake and steering in shared
 * fields, and OnPhysicsStep uses them after it has refreshed the speed and the ground contact. A
 * replay step takes the wheels from the recording instead, so engine, drive, brakes and steering
 * are left out of it.
 */
#include "vehicles/physics/legacy/kivo_car_controller_v3_old.h"

#include "core/game_manager.h"
#include "core/my_math.h"
#include "engine/base/containers.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "race/legacy/car_game_manager.h"
#include "ui/race/rpm.h"
#include "ui/race/vehicle_speed.h"
#include "vehicles/car_markers.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/physics/legacy/kivo_wheel_collider_old.h"
#include "world/layers.h"

namespace kv {
namespace {

constexpr std::string_view kGearDown = "GearDown";

constexpr float kLeastPedal = 0.1f;
constexpr float kNitroPedal = 1.5f;
constexpr float kStill = 0.01f;

constexpr float kDriftRate = 0.05f;          ///< Per second, km/h and unit of drift angle.
constexpr float kLeastScoringSpeed = 30.0f;  ///< km/h.
constexpr float kShortestJump = 0.25f;       ///< s.
constexpr float kFlippedRoll = 115.0f;       ///< Degrees either way.

constexpr float kSteerHelperDivisor = 600.0f;
constexpr float kDownForceAtRest = 0.25f;  ///< Of that at top speed.

// The body's limits (rad/s and m/s).
constexpr float kMostSpin = 14.0f;
constexpr float kMostDepenetration = 8.0f;
constexpr float kUnlimited = 99.0f;

// Travel below a tenth counts as none. Negative travel gives 0 too, which lets one axis serve two
// pedals: at -0.6 the gas is 0 and the brake, fed with the sign turned, is 0.6.
float Pedal(float travel) {
    return travel < kLeastPedal ? 0.0f : Clamp01(travel);
}

}  // namespace

// Setting up

Kivo_CarControllerV3_old::Kivo_CarControllerV3_old() {
    engineTorque = 3000.0f;
    brakeTorque = 2500.0f;
    gearShiftingThreshold = 0.5f;
    highspeedsteerAngle = 15.0f;
    highspeedsteerAngleAtspeed = 100.0f;
    antiRollFrontHorizontal = antiRollRearHorizontal = 5000.0f;
    counterSteeringFactor = 1.0f;
    boostInput = 1.0f;
    TCSThreshold = 0.25f;
}

void Kivo_CarControllerV3_old::Init(CarGameManager& manager) {
    // The manager is taken only before the first set-up; one passed later is ignored.
    if (inited) return;
    cgm = manager;
    Initialization();
}

void Kivo_CarControllerV3_old::Initialization() {
    // Marked as done at the start, so a call made during the set-up does not begin it again.
    if (std::exchange(inited, true)) return;
    gameManager = GameManager::Access;
    minEngineRPM = 1000.0f;
    // An engine torque of 3000 gives 7000 rpm, 6000 gives 8000 and 9000 gives 9000.
    maxEngineRPM = Lerp(7000.0f, 9000.0f, (engineTorque - 3000.0f) / 6000.0f);
    gearShiftingThreshold = 1.0f;
    useRevLimiter = true;
    // Whatever the constructor or anyone else set before, these are zero once the set-up has run.
    antiRollFrontHorizontal = antiRollRearHorizontal = antiRollVertical = 0.0f;
    orgSteerAngle = steerAngle;
    orgMinSteerAngle = highspeedsteerAngle;

    SetUpBody();
    TorqueCurve();
    CreateAudios();
    ls = Owner().FindInChildren<LightSystem>();
    InitDamage();
    CreateSparks();
    if (runEngineAtAwake || externalController) StartEngine();
    if (chassis) chassis->GetOrAdd<Kivo_Chassis>();
}

void Kivo_CarControllerV3_old::SetUpBody() {
    EditorSetup();
    const WheelCollider& front = FrontLeftWheelCollider->wheelCollider();
    yOffsetFromGround = front.radius + front.suspensionDistance;
    StartPosition = Owner().Position();
    // Lifts the car by a wheel's radius and its suspension travel, 0.55 m for 0.35 and 0.2.
    // StartPosition keeps the height from before the lift.
    Owner().SetPosition(StartPosition + kUp * yOffsetFromGround);

    AirPhysics(false);
    // Has to follow AirPhysics, which writes the same field.
    rigid->angularDrag = 0.2f;
    PlaceCenterOfMass();
    for (const auto& wheel : allWheelColliders) wheel->Owner().Get<Kivo_WheelCollider_old>().AwakeMe(*this);
}

void Kivo_CarControllerV3_old::CreateSparks() {
    allContactParticles = Owner().AddChild("All Contact Particles");
    const Builder& build = KivoSettings().contactParticles;
    // Without a template the holder stays empty and so does the list.
    for (int i = 0; build && i < maximumContactSparkle; ++i) {
        const Object& spark = Object::Instantiate("Sparks", allContactParticles.Get(), build);
        contactSparkeList.emplace_back(spark.Get<ParticleSystem>());
    }
}

// Reads the player's options without a check, so the GameManager has to exist by now.
void Kivo_CarControllerV3_old::SetupCarSystems() {
    autoReverse = false;
    automaticGear = true;
    blockSteering = false;

    const SettingsToSave& options = GameManager::Access->GameSettings;
    autoGas = options.AutoGas;
    autohandbrake = options.AutoHandBrake;
    useHandbrake = options.HandbrakeAsBrake;
    ESP = options.ESP;
    ABS = options.ABS;
    TCS = options.TCS;
    TurningSens = currentTurningSens = options.ControlSens;
}

// Blocked steering also makes Inputs zero the brake and the handbrake, so the automatic gas then
// stays full. Only the player is left to shift by hand.
void Kivo_CarControllerV3_old::MakeCarForDrag(bool isPlayer) {
    autoGas = true;
    automaticGear = !isPlayer;
    blockSteering = true;
}

void Kivo_CarControllerV3_old::SetDelay(int difficulty) {
    // A higher difficulty draws a shorter delay: 1 gives between 50 and 100. A difficulty outside
    // 0 to 2 leaves the delay as it was.
    const std::array<Vec2, 3> ranges{{{75.0f, 150.0f}, {50.0f, 100.0f}, {0.0f, 25.0f}}};
    if (HasIndex(ranges, difficulty)) gearDelay = Random::Range(ranges[difficulty].x, ranges[difficulty].y);
}

void Kivo_CarControllerV3_old::ChangeSpeedInfoVisability(bool visible) {
    updateSpeedInfo = visible;
    if (speedInfo) speedInfo->Owner().SetActive(visible);
}

// SummariseGround calls this in each physics step, so a value set on the body elsewhere lasts only
// until the next one.
void Kivo_CarControllerV3_old::AirPhysics(bool on) {
    rigid->drag = on ? targetDrag : defaultDrag;
    rigid->angularDrag = on ? targetAngularDrag : defaultAngularDrag;
    rigid->maxAngularVelocity = on ? kUnlimited : kMostSpin;
    rigid->maxDepenetrationVelocity = on ? kUnlimited : kMostDepenetration;
}

float Kivo_CarControllerV3_old::map(float x, float inMin, float inMax, float outMin, float outMax) {
    return MyMath::Remap(x, inMin, inMax, outMin, outMax);
}

// The frame

void Kivo_CarControllerV3_old::OnFrame() {
    if (!inited) return;
    if (updateSpeedInfo && speedInfo) speedInfo->UpdateSpeedText(speed);
    CountStunts();
    if (Offroad && canControl) CountOffRoad();

    if (canControl) {
        // The controls come first, so gearbox and clutch work with this frame's pedals. An
        // external controller sets the inputs itself.
        if (!externalController) TakeControls();
        GearBox();
        Clutch();
    } else if (!externalController) {
        Hold();
    }
    if (useTurbo) Turbo();
    Sounds();
    EngineSounds();
    ResetCar();
    if (useDamage) Repair();
    indicatorTimer += Time::Delta();
}

void Kivo_CarControllerV3_old::CountStunts() {
    // At 60 km/h and a drift angle of 0.5, a frame of 0.02 s is worth 0.03. The worth is refreshed
    // at any speed, but it is only added up above 30 km/h.
    driftMultiplyer = Time::Delta() * speed * std::abs(driftAngle) * kDriftRate;
    if (speed <= kLeastScoringSpeed) return;
    if (driftingNow) driftCounter += driftMultiplyer;
    if (CarIsJumping) flyCounter += Time::Delta();
}

void Kivo_CarControllerV3_old::TakeControls() {
    Inputs();
    if (!automaticGear) ShiftByHand();
    if (ls) ls->GetInput(brakeInput > 0.0f || handbrakeInput > 0.0f);
    // Comes after Inputs, whose gas it replaces. Braking past the least travel leaves the pedal's
    // own value in place.
    if (autoGas && brakeInput <= kLeastPedal) gasInput = 1.0f;
}

void Kivo_CarControllerV3_old::Inputs() {
    verticalInput = VirtualInput::Axis(VirtualInput::kVertical);
    hInput = VirtualInput::Axis(VirtualInput::kHorizontal);
    gasInput = Pedal(verticalInput);
    if (blockSteering) {
        steerInput = brakeInput = handbrakeInput = 0.0f;
        return;
    }
    steerInput = hInput;
    brakeInput = Pedal(-verticalInput);
    handbrakeInput = VirtualInput::ButtonHeld(VirtualInput::kJump) ? 1.0f : 0.0f;
    if (autohandbrake && brakeInput == 0.0f) {
        // At 100 of 200 km/h and a steering of 0.8, cornering is 0.4: the handbrake goes to 0.2
        // and full gas falls to 0.7. The division needs a maxspeed above zero.
        const float cornering = speed / maxspeed * std::abs(steerInput);
        handbrakeInput = Lerp(0.0f, 0.5f, cornering);
        gasInput = Lerp(0.25f, gasInput, 1.0f - cornering);
    }
}

void Kivo_CarControllerV3_old::ShiftByHand() {
    if (VirtualInput::ButtonPressed(VirtualInput::kGearUp) && currentGear < totalGears - 1 && !changingGear) {
        // Shifting up out of reverse goes to the first gear in the list instead of the one after
        // the current.
        const int gear = direction == -1 ? 0 : currentGear + 1;
        lastGearUpTime = Time::Now();
        StartRoutine(ChangeGear(gear));
        if (rpm) rpm->UpdateInfo(gear);
    }
    if (VirtualInput::ButtonPressed(kGearDown)) StartRoutine(ChangeGear(currentGear - 1));
}

// The physics step

void Kivo_CarControllerV3_old::OnPhysicsStep() {
    if (!inited) return;
    // Refreshed first, because the steering help and the down force below are worked out from it.
    speed = rigid->Speed() * kKmhPerMps;
    sleepingRigid = rigid->Speed() < kStill && std::abs(steerInput) < kStill && gasInput < kStill;
    SummariseGround();
    // Without control nothing is recorded or replayed, and the step counts as a normal one.
    const bool replaying = canControl && RecordOrReplay();
    if (canControl) CountStranded();

    if (!replaying) {
        Engine();
        DriveWheels();
        Brakes();
    }
    AntiRollBars();
    DriftVariables();
    RevLimiter();
    if (useNOS) BurnNitro(boostInput > kNitroPedal);
    if (!replaying) Steer();
    HelpHandling();
    TorqueCurve();
    ForgetOffRoad();
    if (DriftMode && RearLeftWheelCollider->wheelCollider().IsGrounded()) {
        rigid->AddRelativeTorque(kUp * (steerInput * _gasInput() * driftSize), ForceMode::Acceleration);
    }
    PressDown();
}

void Kivo_CarControllerV3_old::SummariseGround() {
    groundedWheelsCount = 0;
    isOnOffroadTrack = false;
    for (const auto& wheel : allWheelColliders) {
        if (!wheel->wheelCollider().IsGrounded()) continue;
        ++groundedWheelsCount;
        // A single wheel on such ground is enough to put the whole car off the road.
        if (wheel->wheelCollider().Contact().layer == Layer::kOffRoadGround) isOnOffroadTrack = true;
    }
    anyWheelAtTrackGround = isOnOffroadTrack;
    AnyWheelGrounded = anyWheelAtGround = groundedWheelsCount > 0;

    CarIsFlying = !AnyWheelGrounded;
    // One wheel touching down starts the count again, so a jump means more than 0.25 s with no
    // wheel on the ground.
    timeInAir = CarIsFlying ? timeInAir + Time::kPhysicsStep : 0.0f;
    CarIsJumping = timeInAir > kShortestJump;
    AirPhysics(CarIsFlying);
}

bool Kivo_CarControllerV3_old::RecordOrReplay() {
    if (!RecordInput) return false;
    if (Recording) {
        // Made on the first recorded step, so the recording starts from the pose the car has then.
        if (!ir) ir.emplace(rigid->Position(), rigid->Rotation(), allWheelColliders);
        ir->SetKey(gasInput, brakeInput, handbrakeInput, steerInput);
        ir->RecordWheel();
    }
    if (!Playing) return false;

    const bool hasStep = ir && step < ir->Length();
    if (hasStep) ir->ReplayWheel(step++);
    // With three recorded steps, the third call still replays one and gives true, but ends the
    // playing and rewinds for the next time. With no recording the playing ends at once and the
    // car is driven normally.
    Playing = hasStep && step < ir->Length();
    if (!Playing) step = 0;
    return hasStep;
}

void Kivo_CarControllerV3_old::Steer() {
    const float wheelAngle = Clamp(steerAngle * _steerInput(), -steerAngle, steerAngle);
    FrontLeftWheelCollider->wheelCollider().steerAngle = wheelAngle;
    FrontRightWheelCollider->wheelCollider().steerAngle = wheelAngle;
}

void Kivo_CarControllerV3_old::HelpHandling() {
    if (steeringHelper && !CreateSteerMarkers()) FollowSteering(kSteerHelperDivisor);
    // Has to be set before TractionHelper runs. At 50 of 200 km/h the strength is 0.25.
    if (AutoTracktionHelperStrength) tractionHelperStrength = Clamp01(speed / maxspeed);
    if (tractionHelper) TractionHelper();
    if (ESP) ESPCheck();
}

void Kivo_CarControllerV3_old::PressDown() {
    // A quarter of downForce at rest, 0.625 of it at half of maxspeed and all of it at maxspeed.
    // Each wheel gets this much, so the total grows with the number of wheels.
    const float force = downForce * (speed * (1.0f - kDownForceAtRest) / maxspeed + kDownForceAtRest);
    for (const auto& wheel : allWheelColliders) {
        rigid->AddForceAtPosition(-Owner().Up() * force, wheel->Owner().Position(), forceMode);
    }
}

void Kivo_CarControllerV3_old::OnCollisionEnter(const Collision& collision) {
    if (!inited) return;
    const float roll = EulerAngles(rigid->Rotation()).z;
    // A roll between 115 and 245 degrees with no wheel down means the car lies on its roof. This
    // is tested before the impact is weighed, so a gentle landing counts as well.
    if (!AnyWheelGrounded && roll > kFlippedRoll && roll < 360.0f - kFlippedRoll) FlipAction();

    const float impact = glm::length(collision.relativeVelocity);
    if (collision.contacts.empty() || impact < minimumCollisionForce) return;
    const int layer = collision.other.Owner().layer;
    if (layer == Layer::kCar || layer == Layer::kHeavyObstacle || layer == Layer::kChaseHit) {
        // The manager is there only if the car was set up through Init.
        if (cgm) cgm->Shake(impact);
        if (SoundsAreOn()) PlayCrash();
    }
    if (useDamage) Dent(collision);
}

}  // namespace kv
