// What the controller offers that no shipped car switches on.
#include "content/cars/chassis.h"
#include "engine/input/virtual_input.h"
#include "playtest/test_car.h"
#include "support/engine_test.h"
#include "vehicles/ai/ai_driver.h"
#include "vehicles/ai/tavri_car_controll_input_kivo.h"
#include "vehicles/physics/kivo_settings.h"

namespace kv {
namespace {

class ControllerOptionsTest : public EngineTest {
protected:
    // Members are created in the order they are declared, so the ground exists before the car is
    // spawned on it.
    Collider& yard = AddYard();
    Kivo_CarControllerV3& car = TestCar().Spawn();
};

TEST_F(ControllerOptionsTest, TheGamepadSchemeDrivesAndTurnsTheSteeringWheel) {
    Kivo_Settings& settings = Kivo_Settings::Instance();
    settings.controllerType = Kivo_Settings::ControllerType::Gamepad;
    // Lets the car read the input axes itself instead of waiting for another driver to set its
    // pedals.
    car.externalController = false;
    car.SteeringWheel = car.chassis->AddChild("Steering wheel");
    VirtualInput::TakeAxis(settings.Gamepad_triggerRightInput).value = 1.0f;
    VirtualInput::TakeAxis(settings.Gamepad_horizontalInput).value = 0.5f;
    VirtualInput::TakeAxis(settings.Gamepad_indicatorKB).value = 1.0f;
    Run(1.5);
    EXPECT_GT(car.speed, 20.0f);
    EXPECT_EQ(car.indicatorsOn, Kivo_CarControllerV3::IndicatorsOn::Right);
    const float steered = car.FrontLeftWheelCollider->wheelCollider().steerAngle;
    // Beyond 1 degree of steering the wheel must turn by more than 3, which exceeds the tolerance
    // of 2 below. A steering wheel that never moved therefore cannot pass.
    ASSERT_GT(steered, 1.0f);
    EXPECT_LT(Angle(car.SteeringWheel->LocalRotation(), AngleAxis(-3.0f * steered, kRight)), 2.0f);
}

TEST_F(ControllerOptionsTest, TheBridgesManualMappingEasesThePedalsIn) {
    auto& bridge = car.Owner().Get<TavriCarControllInputKivo>();
    bridge.AwakeMe();
    bridge.carInputs->autoThrottle = bridge.carInputs->autoSteering = false;
    HoldKeys({"Up", "Left"});
    Run(1.0);
    // Ten calls with no frame between them bring the gas to 0.5, so easing goes by calls, 0.05 on
    // average, and not by time. Steering is not eased and is already at its limit.
    for (int call = 0; call < 10; ++call) bridge.PlayerController();
    EXPECT_NEAR(car.gasInput, 0.5f, 1e-4f);
    EXPECT_EQ(car.steerInput, -1.0f);
}

TEST_F(ControllerOptionsTest, TheEngineWarmsUntilItsWaterCoolsIt) {
    car.useEngineHeat = true;
    car.engineHeatRate = 40.0f;
    // Cooling is faster than heating, so once the water cuts in it can hold the heat near the
    // threshold at full throttle.
    car.engineCoolRate = 50.0f;
    car.gasInput = 1.0f;
    Run(10.0);
    EXPECT_NEAR(car.engineHeat, car.engineCoolingWaterThreshold, 2.0f);
    car.KillEngine();
    Run(15.0);
    EXPECT_FLOAT_EQ(car.engineHeat, 15.0f);
}

TEST_F(ControllerOptionsTest, ACarDrivesOnWheelsMadeFromItsModels) {
    Object& body = Object::Create("Rewheeled");
    body.SetPosition({20.0f, 0.5f, 0.0f});
    const auto model = [&body](float x, float z) { return &body.AddChild("Wheel", {x, 0.0f, z}); };
    auto& other = RigChassis(
        body, {.wheelModels = {model(-0.8f, 1.3f), model(0.8f, 1.3f), model(-0.8f, -1.3f), model(0.8f, -1.3f)}});
    for (const auto& wheel : other.allWheelColliders) wheel->Owner().Destroy();
    // The destroyed colliders need a frame to go before new ones are made from the models.
    Frames(1);
    other.CreateWheelColliders();
    ASSERT_EQ(other.allWheelColliders.size(), 4u);
    EXPECT_EQ(other.RearRightWheelCollider->wheelModel.Get(), other.RearRightWheelTransform.Get());

    // Keeps the car from replacing the gas set by hand below with key input.
    other.externalController = true;
    other.AwakeMe();
    other.gasInput = 1.0f;
    Run(4.0);
    EXPECT_GT(other.ForwardSpeed(), 3.0f);
    for (const auto& wheel : other.allWheelColliders) EXPECT_TRUE(wheel->wheelCollider().IsGrounded());
}

TEST_F(ControllerOptionsTest, ACopiedCapsuleRestsOnItsRoundEnd) {
    const Collider& original = Object::Create("Post").Add<CapsuleCollider>(0.5f, 3.0f, Vec3(0.0f, 0.25f, 0.0f));
    original.Owner().SetPosition({-40.0f, 0.0f, 0.0f});
    Object& copy = Object::Create("Copy");
    copy.SetPosition({-20.0f, 1.5f, 0.0f});
    original.CopyTo(copy);
    copy.Add<RigidBody>();
    Run(0.6);
    // Half the height is 1.5 and the centre lies 0.25 up, so the lower end is 1.25 below the
    // origin. A copy that lost the centre would stay at 1.5.
    EXPECT_NEAR(copy.Position().y, 1.25f, 0.05f);
}

}  // namespace
}  // namespace kv
