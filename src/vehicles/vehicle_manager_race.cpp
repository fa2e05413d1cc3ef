#include "core/game_manager.h"
#include "engine/physics/rigid_body.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/player_vehicle.h"
#include "vehicles/vehicle_manager.h"

namespace kv {
namespace {

constexpr int kInstantGearShift = 3500;  ///< The `GearShift` value at which a change takes no time.
constexpr float kGearShiftPerSecond = 10000.0f;
constexpr float kTenths = 10.0f;

constexpr float kRearTorqueShare = 85.0f;  ///< Per cent.
constexpr float kAntiRoll = 1000.0f;
constexpr float kDownForcePerKilogram = 0.1f;  ///< N.

}  // namespace

void VehicleManager::ConfigurateForRace(std::shared_ptr<PlayerVehicle> owned) {
    playerVehicle = std::move(owned);
    StartPosition = Owner().Position();
    vehicle->AwakeMe();

    const VehicleStylingData& looks = playerVehicle->vehicleStyling;
    for (const auto& [part, variant] : looks.StylingDetailsForSet()) Styling(part).Show(variant);
    // The shared materials may still hold a paint that was only tried on, or a car from the shop.
    Paint(looks.carColors[looks.currentStylingSet].GetColor(), looks.wheelsColors[looks.currentStylingSet].GetColor());

    const Enums::Setup setup = playerVehicle->setup;
    DriftMode = setup == Enums::Setup::Drift;
    ApplyDrive();
    ConfigChassis(kRearTorqueShare);
    if (setup == Enums::Setup::Drift) ConfigForDriftSetup();
    if (setup == Enums::Setup::Rally) ConfigForRallySetup();
    if (setup == Enums::Setup::Race) ConfigForSportSetup();
    vehicle->InitGears();
}

/// The effects that are not read here are only ratings.
void VehicleManager::ApplyDrive() {
    using Effect = Enums::DriveEffect;
    const DriveEffects drive = playerVehicle->GetVehicleDriveForRace();
    const auto value = [&drive](Effect effect) { return static_cast<float>(drive.ValueOf(effect)); };

    Kivo_CarControllerV3& car = *vehicle;
    car.rigid->SetMass(value(Effect::Mass));
    car.brakeTorque = value(Effect::BrakesPower);
    car.engineTorque = value(Effect::EnginePower);
    car.gearShiftingDelay =
        static_cast<float>(kInstantGearShift - drive.ValueOf(Effect::GearShift)) / kGearShiftPerSecond;
    car.maxspeed = value(Effect::MaximumSpeed);
    car.orgMaxSpeed = car.maxspeed / kTenths;  // The camera's top view is tuned to a tenth.
    car.orgSteerAngle = value(Effect::TurningAngle) / kTenths;

    if (car.allWheelColliders.empty()) {
        const auto found = Owner().FindAllInChildren<Kivo_WheelCollider>();
        car.allWheelColliders.assign(found.begin(), found.end());
    }
    for (const auto& wheel : car.allWheelColliders) {
        SuspensionSpring& suspension = wheel->wheelCollider().suspensionSpring;
        suspension.spring = value(Effect::SuspensionStrength);
        suspension.damper = value(Effect::SuspensionDamp);
    }
}

void VehicleManager::ConfigChassis(float rearTorqueShare) {
    Kivo_CarControllerV3& car = *vehicle;
    car.rigid->maxAngularVelocity = 5.0f;
    car.rigid->maxDepenetrationVelocity = 99.0f;
    car.steeringSensitivity = kSteeringAtRest;
    car.wheelTypeChoise = CarDrivetrain::WheelType::BIASED;
    car.biasedWheelTorque = rearTorqueShare;

    const WheelCollider& front = car.FrontLeftWheelCollider->wheelCollider();
    yOffsetFromGround = front.radius + front.suspensionDistance;
    for (const auto& wheel : car.allWheelColliders) ConfigWheel(wheel->wheelCollider(), DriftMode);
}

/// A drift tyre keeps all its grip past the peak, which is what makes a slide easy to hold. The sideways peak comes
/// early enough that a car answers a touch of the steering at once and settles as soon as it is let go.
void VehicleManager::ConfigWheel(WheelCollider& wheel, bool drift) {
    const float slidingGrip = drift ? 1.0f : 0.75f;
    wheel.forwardFriction =
        Kivo_WheelCollider::SetFrictionCurves(wheel.forwardFriction, drift ? 0.3f : 0.2f, 1.0f, 0.8f, slidingGrip);
    wheel.sidewaysFriction =
        Kivo_WheelCollider::SetFrictionCurves(wheel.sidewaysFriction, 0.2f, 1.0f, drift ? 0.5f : 0.25f, slidingGrip);
}

void VehicleManager::ConfigSharedHandling() {
    Kivo_CarControllerV3& car = *vehicle;
    car.rigid->drag = 0.1f;
    car.antiRollFrontHorizontal = car.antiRollRearHorizontal = car.antiRollVertical = kAntiRoll;
    car.downForce = car.rigid->Mass() * kDownForcePerKilogram;
    car.steeringHelper = true;
    car.steerHelperAngularVelStrength = 0.25f;
    car.tractionHelper = true;
}

void VehicleManager::ConfigForRallySetup() {
    ConfigSharedHandling();
    Kivo_CarControllerV3& car = *vehicle;
    car.counterSteeringFactor = 1.0f;
    car.highspeedsteerAngleAtspeed = car.maxspeed;
    car.highspeedsteerAngle = 7.5f;
    car.rigid->angularDrag = 0.05f;
    car.steerHelperLinearVelStrength = 0.5f;
    car.tractionHelperStrength = 0.5f;
    car.angularDragHelper = false;
    car.angularDragHelperStrength = 0.25f;
    car.applyDriftForce = false;
    car.holdSlide = false;
}

void VehicleManager::ConfigForSportSetup() {
    ConfigForRallySetup();
    vehicle->highspeedsteerAngleAtspeed = vehicle->maxspeed * 0.5f;
}

void VehicleManager::ConfigForDriftSetup() {
    ConfigSharedHandling();
    Kivo_CarControllerV3& car = *vehicle;
    car.counterSteeringFactor = 0.75f;
    car.highspeedsteerAngleAtspeed = 100.0f;
    car.highspeedsteerAngle = 25.0f;
    car.rigid->angularDrag = 0.25f;
    car.steerHelperLinearVelStrength = 0.0f;
    car.tractionHelperStrength = 0.25f;
    car.applyDriftForce = true;
    car.holdSlide = true;
    // With the calmer lock that the strong classes race on, they could barely slide far enough to score.
    car.FrontLeftWheelCollider->steeringMultiplier = car.FrontRightWheelCollider->steeringMultiplier = 1.0f;
}

void VehicleManager::ApplyVehicleControls() {
    const SettingsToSave& options = GameManager::Access->GameSettings;
    autoGas = options.AutoGas;
    vehicle->ESP = options.ESP;
    vehicle->ABS = options.ABS;
    vehicle->TCS = options.TCS;
}

void VehicleManager::MakeCarForDrag(bool isPlayer) {
    automaticGear = !isPlayer;
    autoGas = true;
    blockSteering = true;
    vehicle->rigid->frozenRotation = {.y = true};
    vehicle->automaticGear = automaticGear;
    vehicle->permanentGas = true;
}

void VehicleManager::StartRace() {
    vehicle->canControl = true;
    vehicle->handbrakeInput = 0.0f;  // It was held on the grid, and a Drag opponent has no driver to let it go.
}

}  // namespace kv
