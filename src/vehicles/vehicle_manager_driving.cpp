#include "core/game_manager.h"
#include "core/my_math.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "ui/race/vehicle_speed.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/race_control.h"
#include "vehicles/vehicle_manager.h"
#include "world/layers.h"

namespace kv {
namespace {

constexpr float kLeastBrake = 0.1f;
constexpr float kBoostTime = 1.0f;  ///< s.
constexpr float kSteeringAtTopSpeed = 5.0f;

constexpr float kDriftRate = 0.05f;          ///< Per second, km/h and unit of drift angle.
constexpr float kLeastScoringSpeed = 30.0f;  ///< km/h.

constexpr float kFlippedRoll = 115.0f;  ///< Degrees either way.

// A car set up to slide has the steering helper turn its travel after its nose, as a car that grips does, while its
// tail is in; the helper fades as the tail comes out, and lets a slide be. So a touch of the steering on a straight
// leaves it pointing where it was put, instead of swinging back as the nose and the travel come together.
constexpr float kDriftCarTravelHelp = 0.5f;
constexpr float kDriftAngleHelpFades[2] = {0.05f, 0.15f};  ///< From the whole help to none: short of a scoring slide.

// Keys turn the front wheels at so many degrees a second, slower as the car goes faster, so that a tap at speed is a
// small correction whatever the lock; they let go of the steering much faster than they take it.
constexpr float kKeyWheelRateAtRest = 150.0f;  ///< Degrees a second.
constexpr float kKeyWheelRateAtSpeed = 30.0f;
constexpr float kKeyEasingSpeed = 100.0f;          ///< km/h, from which on the slower rate holds.
constexpr float kKeySteerRates[2] = {0.5f, 5.0f};  ///< Of the whole lock a second, at the least and the most.
constexpr float kKeySlideRate = 4.0f;              ///< The least while a car set up to slide has its tail out.
constexpr float kKeyCentringRate = 10.0f;
// Nor do they turn the wheels further than the tyres can use at that speed, unless the car is set up to slide.
constexpr float kKeyReachAtRest = 30.0f;  ///< Degrees of steering.
constexpr float kKeyReachAtSpeed = 10.0f;
constexpr float kKeyReachSpeed = 100.0f;  ///< km/h, from which on the smaller angle holds.
// A car set up to slide has the whole lock, but turns in as gently as the others until its tail is out or the
// handbrake is pulled; then the keys move fast, to catch the slide.
constexpr float kKeySlidingDriftAngle = 0.1f;

void EaseKeySteering(const Kivo_CarControllerV3& car, bool setUpToSlide) {
    const bool sliding =
        setUpToSlide && (std::abs(car.driftAngle) > kKeySlidingDriftAngle || car.handbrakeInput > 0.0f);
    const float wheelRate = Lerp(kKeyWheelRateAtRest, kKeyWheelRateAtSpeed, Clamp01(car.speed / kKeyEasingSpeed));
    const float lock = std::max(car.steerAngle, 1.0f);
    const float reach = Lerp(kKeyReachAtRest, kKeyReachAtSpeed, Clamp01(car.speed / kKeyReachSpeed));
    const float rate = Clamp(wheelRate / lock, sliding ? kKeySlideRate : kKeySteerRates[0], kKeySteerRates[1]);
    VirtualInput::SetKeySteering(rate, kKeyCentringRate, setUpToSlide ? 1.0f : reach / lock);
}

}  // namespace

void VehicleManager::OnFrame() {
    const bool isPlayer = !isBot && !isOnlinePlayer;
    if (isPlayer) Inputs();
    Kivo_CarControllerV3& car = *vehicle;
    // In reverse the pedals swap, so the lamps follow the brake as it takes effect.
    lightSystem->GetInput(car._brakeInput() > 0.0f || car.handbrakeInput > 0.0f);
    lightSystem->ShowReversing(car.direction == -1);
    if (!isPlayer) return;

    if (!DriftMode) {
        car.steeringSensitivity = MyMath::Remap(car.speed, 0.0f, car.maxspeed, kSteeringAtRest, kSteeringAtTopSpeed);
    }
    ScoreDrift();
    if (updateSpeedInfo && speedInfo) speedInfo->UpdateSpeedText(car.speed);
    if (Offroad && car.canControl) CountOffRoad();
    ResetCar();
}

/// The steering helper acts in every physics step, so what it is set to follows the drift angle of each step, and
/// a slide runs the same at any frame rate.
void VehicleManager::OnPhysicsStep() {
    if (!DriftMode || isBot || isOnlinePlayer) return;
    Kivo_CarControllerV3& car = *vehicle;
    car.steerHelperLinearVelStrength =
        kDriftCarTravelHelp *
        (1.0f - InverseLerp(kDriftAngleHelpFades[0], kDriftAngleHelpFades[1], std::abs(car.driftAngle)));
}

void VehicleManager::Inputs() {
    verticalInput = VirtualInput::Axis(VirtualInput::kVertical);
    horizontalInput = VirtualInput::Axis(VirtualInput::kHorizontal);

    Kivo_CarControllerV3& car = *vehicle;
    EaseKeySteering(car, DriftMode);
    car.gentleCounterSteer = DriftMode;
    car.gasInput = autoGas && verticalInput >= 0.0f ? 1.0f : Clamp01(verticalInput);
    car.steerInput = blockSteering ? 0.0f : horizontalInput;
    car.handbrakeInput = VirtualInput::ButtonHeld(VirtualInput::kJump) ? 1.0f : 0.0f;
    car.brakeInput = -verticalInput < kLeastBrake ? 0.0f : Clamp01(-verticalInput);
    // Not on the grid: there is no way back down to first gear.
    if (!automaticGear && car.canControl && VirtualInput::ButtonPressed(VirtualInput::kGearUp)) car.GearShiftUp();

    car.boostInput = nitroInput > 0.0f ? 1.0f : 0.0f;
    if (nitroInput > 0.0f) nitroInput -= Time::Delta();
}

void VehicleManager::NitroInput() {
    if (nitroWasUssed || verticalInput <= 0.0f) return;
    nitroInput = kBoostTime;
    nitroWasUssed = true;
}

void VehicleManager::ScoreDrift() {
    const Kivo_CarControllerV3& car = *vehicle;
    driftMultiplyer = Time::Delta() * car.speed * std::abs(car.driftAngle) * kDriftRate;
    if (!car.driftingNow || car.speed <= kLeastScoringSpeed) return;
    driftCount += driftMultiplyer;
    if (levelManager) levelManager->ShowDrift(DriftPoints(), driftMultiplyer * kPointsPerDriftCount);
}

void VehicleManager::SwitchWorldSpeed(bool use) {
    if (!speedInfo) return;
    speedInfo->Owner().SetActive(use);
    updateSpeedInfo = use;
    if (!use) return;
    if (Object* camera = levelManager ? levelManager->RaceCamera() : nullptr) speedInfo->AwakeMe(*camera);
    speedInfo->SetSpeedInfoForCamera(GameManager::Access->GameSettings.CamType);
}

bool VehicleManager::AnyWheelGrounded() const {
    return FindIf(vehicle->allWheelColliders, [](const auto& wheel) { return wheel->wheelCollider().IsGrounded(); });
}

void VehicleManager::AccuracyDamage(float count) {
    if (levelManager) levelManager->ObstacleHit(count);
}

void VehicleManager::OnTriggerEnter(Collider& other) {
    if (!vehicle->canControl) return;
    const Object& zone = other.Owner();
    if (zone.tag == Tag::kFinish && levelManager) levelManager->CarIsFinished(carId);
    if (zone.layer == Layer::kCheckpoint) {
        RememberCheckpoint(zone);
    } else if (zone.layer == Layer::kHardZone) {
        ResetToPosition();
        ReportRespawn(RespawnReason::hard_zone);
    }
}

void VehicleManager::OnTriggerStay(Collider& other) {
    if (other.Owner().layer == Layer::kOffRoadZone) Offroad = true;
}

void VehicleManager::OnTriggerExit(Collider& other) {
    if (other.Owner().layer == Layer::kOffRoadZone) Offroad = false;
}

void VehicleManager::OnCollisionEnter(const Collision& collision) {
    if (const float foul = Layer::FoulOf(collision.other.Owner().layer); foul > 0.0f) AccuracyDamage(foul);
    const float roll = EulerAngles(vehicle->rigid->Rotation()).z;
    if (!AnyWheelGrounded() && roll > kFlippedRoll && roll < 360.0f - kFlippedRoll) FlipAction();
}

}  // namespace kv
