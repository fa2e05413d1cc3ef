/*
 * Copies the requests in the car's inputs to the controller in each physics step, for computer
 * cars only. `AddTo` wires the components; `Setup` then stores the role before `AwakeMe` fills
 * missing references and `StartMe` configures the driver. Until that has run, the step does
 * nothing. The stuck timer has the last word, because it overwrites pedals and steering after they
 * have been copied.
 */
#include "vehicles/ai/tavri_car_controll_input_kivo.h"

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "vehicles/ai/ai_driver.h"
#include "vehicles/ai/waypoint_navigator.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "world/layers.h"

namespace kv {
namespace {

constexpr float kTopSpeed = 150.0f;
const Vec3 kVehicleModel{0.2f, 0.3f, 1.0f};
constexpr float kSteeringLock = 28.0f;  ///< Degrees.
constexpr int kGears = 3;
constexpr float kMaxRpm = 1000.0f;

constexpr float kReverseSteering = 0.5f;
constexpr float kPedalStep = 0.05f;

/// A pedal that a key presses a little further with each call.
float KeyPedal(float travel, std::string_view key) {
    // About 20 calls with the key held take the pedal from 0 to 1, and a call without it drops the
    // pedal straight to 0.
    return Input::KeyHeld(key) ? Clamp01(travel + kPedalStep) : 0.0f;
}

}  // namespace

TavriCarControllInputKivo& TavriCarControllInputKivo::AddTo(Kivo_CarControllerV3& car) {
    Object& object = car.Owner();
    // The navigator goes on before the bridge, because the bridge's `OnCreate` looks for it on the
    // same object.
    object.Add<WaypointNavigator>().SetEnabled(false);
    auto& bridge = object.Add<TavriCarControllInputKivo>();
    bridge.drivetrain = car;
    bridge.carInputs = object.Add<AICarInputs>();
    bridge.carAI = object.Add<AIDriver>();
    bridge.carAI->SetEnabled(false);
    bridge.frontWheels = {car.FrontLeftWheelTransform, car.FrontRightWheelTransform};
    return bridge;
}

void TavriCarControllInputKivo::OnCreate() {
    nav = Owner().Find<WaypointNavigator>();
}

void TavriCarControllInputKivo::Setup(bool player) {
    isPlayer = player;
    AwakeMe();
    StartMe();
}

void TavriCarControllInputKivo::AwakeMe() {
    if (!drivetrain) drivetrain = Owner().Get<Kivo_CarControllerV3>();
    if (!carInputs) carInputs = Owner().Get<AICarInputs>();
    if (!carAI) carAI = Owner().Get<AIDriver>();
    carAI->frictionCoefficients = kfriction;
    carAI->vehicleModel = kVehicleModel;
    carInputs->topSpeed = kTopSpeed;
    nav = Owner().Get<WaypointNavigator>();
}

void TavriCarControllInputKivo::StartMe() {
    // The mask has to be narrowed before it is copied to the driver below. A player's car keeps
    // all layers.
    if (!isPlayer) obstacleLayers = MaskOf(Layer::kCar);  // Nothing else stands on a Duel's road.
    drivetrain->externalController = !isPlayer;
    carAI->obstacleLayers = obstacleLayers;
    carAI->wheelCentres = frontWheels;
    carAI->maxSteeringLock = kSteeringLock;
    carInputs->externalGearbox = {kGears, kMaxRpm, std::vector(kGears, 0.0f)};
    setuped = true;
}

void TavriCarControllInputKivo::OnPhysicsStep() {
    if (!setuped || isPlayer) return;
    Kivo_CarControllerV3& car = *drivetrain;
    if (!car.canControl) {
        // Time gathered before control was taken away must not count once it is given back.
        resetTime = {};
        return;
    }

    car.steerInput = carInputs->steering;
    car.handbrakeInput = carInputs->handbrake;
    // Until the start, steering still gets through, but the handbrake overrides the request copied
    // above. Returning here also keeps the wait on the grid out of the stuck timer.
    if (!carAI->raceMayStart && !carAI->rollingStart) {
        car.gasInput = 0.0f;
        car.handbrakeInput = 1.0f;
        return;
    }
    // At or below neutral the throttle changes sign: a request of 0.6 arrives as -0.6.
    car.gasInput = carInputs->gear <= AICarInputs::kNeutral ? -carInputs->throttle : carInputs->throttle;
    car.brakeInput = carInputs->brake;
    RecoverWhenStuck();
}

void TavriCarControllInputKivo::RecoverWhenStuck() {
    Kivo_CarControllerV3& car = *drivetrain;
    resetTime.Update(car, Time::Delta());
    // Written in each step, not just when the car gets stuck, so that it goes back to forward as
    // soon as the timer restarts.
    car.direction = resetTime.Reversing() ? -1 : 1;
    if (!resetTime.Reversing()) return;
    car.gasInput = car.handbrakeInput = 0.0f;
    car.brakeInput = 1.0f;  // In reverse it is the throttle.
    car.steerInput = getSteerInput();
}

float TavriCarControllInputKivo::AngleDir(Vec3 forward, Vec3 targetDirection, Vec3 up) {
    // With forward (0, 0, 1), up (0, 1, 0) and a target along (1, 0, 0), the cross product is (0,
    // 1, 0), so side is 1 and the result -0.5. A target exactly ahead or behind gives 0.
    const float side = glm::dot(glm::cross(forward, targetDirection), up);
    return side == 0.0f ? 0.0f : -Sign(side) * kReverseSteering;
}

float TavriCarControllInputKivo::getSteerInput() const {
    return AngleDir(Owner().Forward(), nav->CurrentWaypoint() - Owner().Position(), Owner().Up());
}

void TavriCarControllInputKivo::PlayerController() {
    Kivo_CarControllerV3& car = *drivetrain;
    const AICarInputs& inputs = *carInputs;
    car.gasInput = inputs.autoThrottle ? inputs.throttle : KeyPedal(car.gasInput, Keys::kUp);
    car.brakeInput = inputs.autoBrake ? inputs.brake : KeyPedal(car.brakeInput, Keys::kDown);
    car.steerInput =
        inputs.autoSteering ? inputs.steering : Clamp(VirtualInput::Axis(VirtualInput::kHorizontal), -1.0f, 1.0f);
    car.handbrakeInput = inputs.handbrake;
}

}  // namespace kv
