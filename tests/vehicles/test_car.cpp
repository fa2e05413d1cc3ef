#include "vehicles/test_car.h"

#include "vehicles/physics/kivo.h"

namespace kv {
namespace {

void BuildWithWheelModels(Object& car, Enums::Klass klass) {
    ChassisPlan plan{.klass = klass};
    for (Object*& model : plan.wheelModels) model = &car.AddChild("Wheel");
    RigChassis(car, plan);
}

}  // namespace

Kivo_CarControllerV3& TestCar::Spawn() const {
    auto& car = Kivo::SpawnKivo(
        "Car", [this](Object& object) { BuildWithWheelModels(object, klass); }, position, {}, true, true, true);
    car.AwakeMe();

    const bool drift = setup == Enums::Setup::Drift;
    const bool rally = setup == Enums::Setup::Rally;
    const auto stock = [this](float low, float high) {
        return Lerp(low, high, (static_cast<float>(klass) + 0.1f) / 6.0f);
    };
    const auto added = [this](float low, float high) { return Lerp(low, high, upgrades); };
    car.rigid->SetMass(stock(1000, 1500) + added(100, 500));
    car.engineTorque = stock(100, 500) + added(drift ? 350 : (rally ? 100 : 250), 1500);
    car.brakeTorque = stock(200, 1000) + added(drift || rally ? 200 : 350, 3000);
    car.maxspeed = stock(100, 250) + (drift ? added(25, 150) : added(100, 500));
    car.orgSteerAngle = (stock(150, 250) + added(drift ? 175 : 150, drift || rally ? 450 : 300)) / 10.0f;
    car.gearShiftingDelay = (3500.0f - stock(500, 1000) - added(500, 1000)) / 10000.0f;
    car.rigid->maxAngularVelocity = 5.0f;
    car.rigid->maxDepenetrationVelocity = 99.0f;
    car.steeringSensitivity = 15.0f;
    car.wheelTypeChoise = CarDrivetrain::WheelType::BIASED;
    car.biasedWheelTorque = 85.0f;
    for (const auto& each : car.allWheelColliders) {
        WheelCollider& wheel = each->wheelCollider();
        wheel.suspensionSpring.spring = stock(8000, 25000) + added(1000, 25000);
        wheel.suspensionSpring.damper = stock(500, 5000) + added(500, 5000);
        wheel.forwardFriction = {drift ? 0.3f : 0.2f, 1.0f, 0.8f, drift ? 1.0f : 0.75f};
        wheel.sidewaysFriction = {0.3f, 1.0f, drift ? 0.5f : 0.25f, drift ? 1.0f : 0.75f};
    }

    car.downForce = car.rigid->Mass() * 0.1f;
    car.highspeedsteerAngleAtspeed = drift ? 100.0f : car.maxspeed * (rally ? 1.0f : 0.5f);
    if (drift) {
        car.counterSteeringFactor = 0.75f;
        car.highspeedsteerAngle = 25.0f;
        car.rigid->angularDrag = 0.25f;
        car.steerHelperLinearVelStrength = 0.0f;
        car.tractionHelperStrength = 0.25f;
        car.applyDriftForce = true;
    }
    car.InitGears();
    return car;
}

Collider& AddYard(const PhysicsMaterial& surface) {
    Object& yard = Object::Create("Yard");
    yard.layer = Layer::kDriftSurface;
    return yard.Add<BoxCollider>(Vec3(20000.0f, 2.0f, 20000.0f), -kUp).SetMaterial(surface);
}

float SlipAngle(const Kivo_CarControllerV3& car) {
    return car.speed < 5.0f ? 0.0f
                            : Angle(car.rigid->Rotation() * kForward, ProjectOnPlane(car.rigid->Velocity(), kUp));
}

}  // namespace kv
