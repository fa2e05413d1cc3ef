/*
 * Puts a drivable chassis of a catalogue model on the ground for physics tests, along with a flat
 * yard and a slip measure. Spawn rigs the chassis from the model's measures, then asks the balance
 * data, by way of a PlayerVehicle with default details, for its race values and writes them to the
 * controller, body and wheels. Mass and top speed must be written before the values derived from
 * them, and the gears are set up last.
 */
#include "vehicles/test_car.h"

#include "content/cars/car_measures.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "data/car_catalogue.h"
#include "vehicles/physics/kivo.h"
#include "vehicles/player_vehicle.h"

namespace kv {
namespace {

void BuildWithWheelModels(Object& car, const CarModel& model) {
    const CarMeasures measures = MeasuresOf(model.model);
    ChassisPlan plan{.klass = model.klass,
                     .wheelbase = measures.wheelbase,
                     .track = measures.track,
                     .wheelRadius = measures.wheelRadius,
                     .frontOverhang = measures.hull.max.z - measures.wheelbase / 2.0f,
                     .rearOverhang = -measures.hull.min.z - measures.wheelbase / 2.0f,
                     .width = measures.size.x,
                     .height = measures.size.y};
    // The plan only points at the wheel objects, so they must exist before RigChassis reads it.
    // The hubs have to be in the same order as plan.wheelModels.
    for (std::size_t i = 0; i < plan.wheelModels.size(); ++i)
        plan.wheelModels[i] = &car.AddChild("Wheel", measures.hubs[i]);
    RigChassis(car, plan);
}

DriveEffects DriveOf(const TestCar& car) {
    const CarModel& model = CarCatalogue::All().at(car.model);
    PlayerVehicle owned(model.model);
    owned.setup = car.setup;
    owned.vehicleData = BalanceManager::Vehicles().FindVehicle(model.model);
    for (const Detail& stock : BalanceManager::Details().GetDefaultDetailsForVehicle(model.klass, car.setup)) {
        std::string id = stock.id;
        // Turns an id such as Engine.K1.G1.Race into Engine.K1.G5.Race. A default detail without
        // .G1. in its id would make replace throw.
        if (car.upgraded) id.replace(id.find(".G1."), 4, ".G5.");
        // Each car gets its own PlayerDetail, so setting the steps below leaves the balance data
        // as it was. The id must exist there, since the result is dereferenced.
        auto& detail =
            owned.installedDetails.emplace_back(std::make_shared<PlayerDetail>(*BalanceManager::Details().Find(id)));
        if (car.upgraded) detail->installedTuningSteps = detail->maxTuningSteps();
    }
    return owned.GetVehicleDriveForRace();
}

}  // namespace

Kivo_CarControllerV3& TestCar::Spawn() const {
    const CarModel& entry = CarCatalogue::All().at(model);
    auto& car = Kivo::SpawnKivo(
        "Car", [&entry](Object& object) { BuildWithWheelModels(object, entry); },
        position + kUp * MeasuresOf(entry.model).wheelRadius, {}, true, true, true);
    car.AwakeMe();

    const bool drift = setup == Enums::Setup::Drift;
    const bool rally = setup == Enums::Setup::Rally;
    using enum Enums::DriveEffect;
    DriveEffects effects = DriveOf(*this);
    const auto drive = [&effects](Enums::DriveEffect effect) { return static_cast<float>(effects[effect]); };
    car.rigid->SetMass(drive(Mass));
    car.engineTorque = drive(EnginePower);
    car.brakeTorque = drive(BrakesPower);
    car.maxspeed = drive(MaximumSpeed);
    // The balance holds tenths of a degree: 400 becomes 40.
    car.orgSteerAngle = drive(TurningAngle) / 10.0f;
    // A higher value shifts faster: 1000 gives (3500 - 1000) / 10000 = 0.25, and 3500 gives no
    // delay.
    car.gearShiftingDelay = (3500.0f - drive(GearShift)) / 10000.0f;
    car.rigid->maxAngularVelocity = 5.0f;
    car.rigid->maxDepenetrationVelocity = 99.0f;
    car.steeringSensitivity = 15.0f;
    car.wheelTypeChoise = CarDrivetrain::WheelType::BIASED;
    car.biasedWheelTorque = 85.0f;
    for (const auto& each : car.allWheelColliders) {
        WheelCollider& wheel = each->wheelCollider();
        wheel.suspensionSpring.spring = drive(SuspensionStrength);
        wheel.suspensionSpring.damper = drive(SuspensionDamp);
        wheel.forwardFriction = {drift ? 0.3f : 0.2f, 1.0f, 0.8f, drift ? 1.0f : 0.75f};
        wheel.sidewaysFriction = {0.3f, 1.0f, drift ? 0.5f : 0.25f, drift ? 1.0f : 0.75f};
    }

    // Reads the mass back from the body, so it must follow SetMass.
    car.downForce = car.rigid->Mass() * 0.1f;
    // With a top speed of 240 this is 120 for Race and 240 for Rally. Drift takes 100 whatever the
    // top speed is.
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
    // The box is 2 high and its centre lies 1 below the origin, so its top is at height 0.
    return yard.Add<BoxCollider>(Vec3(20000.0f, 2.0f, 20000.0f), -kUp).SetMaterial(surface);
}

float SlipAngle(const Kivo_CarControllerV3& car) {
    // Close to standstill the direction of travel means nothing, so the angle counts as 0. The
    // velocity is flattened to keep falling or bouncing out of it. Sliding straight sideways gives
    // 90, reversing 180.
    return car.speed < 5.0f ? 0.0f
                            : Angle(car.rigid->Rotation() * kForward, ProjectOnPlane(car.rigid->Velocity(), kUp));
}

}  // namespace kv
