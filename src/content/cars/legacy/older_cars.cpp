/*
 * Makes cars for the older components out of the live templates. A live car is built first and its
 * VehicleManager is switched off and marked for destruction, but the rest of the build still reads
 * parts and settings from it and calls its methods. Hubs or wheels are then moved to where the
 * older component looks for them, before that component is added and set up. The boss and police
 * cars start from the older race car, and RigOlderChassis swaps the older controller and wheel
 * types into a chassis plan.
 */
#include "content/cars/legacy/older_cars.h"

#include "content/cars/car_templates.h"
#include "content/cars/chassis.h"
#include "data/car_catalogue.h"
#include "engine/physics/rigid_body.h"
#include "race/legacy/car_game_manager.h"
#include "vehicles/ai/legacy/kivo_ai_car_controller2.h"
#include "vehicles/legacy/vehicle.h"
#include "vehicles/physics/legacy/kivo_car_controller_v3_old.h"
#include "vehicles/physics/legacy/kivo_wheel_collider_old.h"
#include "vehicles/styling/styling_parts.h"
#include "vehicles/vehicle_manager.h"
#include "world/layers.h"

namespace kv {
namespace {

constexpr float kLowestBody = -0.05f;  ///< At the suspension's last step (m).

/// The older cars are the live ones with another component in charge. The manager lasts until the frame ends.
VehicleManager& BuildLiveCar(Object& car, OldVehicleName model) {
    CarTemplates().Find(model)->build(car);
    auto& manager = car.Get<VehicleManager>();
    // Destruction waits for the end of the frame, so the manager is disabled first to keep it from
    // acting until then. Callers may use the returned reference within this frame only and must
    // not store it.
    manager.SetEnabled(false);
    manager.Destroy();
    return manager;
}

/// A `CarGameManager` looks for the hubs first under the styling part.
void GatherHubs(const Kivo_CarControllerV3& controller, Object& wheels) {
    int index = 0;
    for (const Ref<Object>& hub : {controller.FrontLeftWheelTransform, controller.FrontRightWheelTransform,
                                   controller.RearLeftWheelTransform, controller.RearRightWheelTransform}) {
        hub->SetParent(&wheels);
        // The order is part of the result: front left 0, front right 1, rear left 2, rear right 3.
        hub->SetSiblingIndex(index++);
    }
}

/// A `Vehicle` looks for the wheels under their variant.
void GatherWheels(const Wheels& wheels) {
    for (const Ref<WheelType>& variant : wheels.wheelTypes) {
        for (const Ref<Object>& model : variant->wheelsModels) model->SetParent(&variant->Owner());
        variant->Owner().SetLocalScale({Vehicle::kWheelsScale, 1.0f, 1.0f});
    }
}

}  // namespace

CarGameManager& BuildOlderRaceCar(Object& car, OldVehicleName model) {
    VehicleManager& live = BuildLiveCar(car, model);
    GatherHubs(*live.vehicle, live.Wheels->Owner());

    auto& manager = car.Add<CarGameManager>();
    manager.Vehicle = model;
    // Comes after GatherHubs, so the hubs are already in their new place when the meshes are
    // collected.
    manager.GetAllMeshes();

    const auto stock = VehicleUtility::CarSetup::Stock(model);
    // A disabled component still answers direct calls, so the live manager can do the set-up and
    // the painting itself.
    live.ConfigurateForRace(stock);
    live.PaintCar(stock);
    return manager;
}

void BuildBossCar(Object& car) {
    // Takes the last model of the catalogue, which must not be empty.
    BuildOlderRaceCar(car, CarCatalogue::All().back().model).isBot = true;
    car.Get<Kivo_CarControllerV3>().externalController = true;  // Or it would be taken for the player's car.
}

void BuildPoliceCar(Object& car) {
    const std::vector<CarModel>& models = CarCatalogue::All();
    // The middle of the catalogue: index 4 of 9 models, index 5 of 10.
    BuildOlderRaceCar(car, models[models.size() / 2].model);
    // Done once the car is complete, so that the parts added while building it get the layer too.
    car.Walk([](Object& part) { part.layer = Layer::kChaseHit; });
    car.Add<Kivo_AICarController2>()._AIType = Kivo_AICarController2::AIType::ChasePlayer;
}

Vehicle& BuildOlderGarageCar(Object& car, OldVehicleName model) {
    VehicleManager& live = BuildLiveCar(car, model);
    // A kinematic body is not moved by forces or gravity, so the car stays where it is put.
    live.vehicle->rigid->SetKinematic(true);
    GatherWheels(live.Wheels->Owner().Get<Wheels>());

    auto& vehicle = car.Add<Vehicle>();
    const VehicleSettings& settings = live.Settings();
    // Only a pointer is kept, so the settings have to outlive the live manager they were reached
    // through.
    vehicle.vehicleSettings = &settings;
    vehicle.CarName = model;
    vehicle.fullName = settings.fullName;
    vehicle.CarType = settings.CarType;
    vehicle.MinDriverLevel = settings.MinDriverLevel;
    vehicle.Price = settings.Price;
    vehicle.WheelsSize = settings.WheelsSize;
    vehicle.BodyColor = live.BodyColor;
    vehicle.WheelsColor = live.WheelsColor;
    vehicle.GO = car;
    vehicle.mb = live.vehicle->chassis->Add<MainBody>();
    vehicle.mb->MinSuspensions = kLowestBody;
    // Hands over the styling parts while the manager that knows them still exists.
    for (const Enums::StylingPart part : EnumValues<Enums::StylingPart>()) vehicle.Styling(part) = live.Styling(part);

    // The set-up calls come last, when the fields and parts above are filled in.
    vehicle.SetupMaxMin();
    VehicleUtility::SetupPrices(vehicle);
    vehicle.InitTunings();
    vehicle.InitialSetup();
    vehicle.UpdateCarRating();
    vehicle.ResetToCurrentWheels();
    return vehicle;
}

Kivo_CarControllerV3_old& RigOlderChassis(Object& car, ChassisPlan plan) {
    // The plan was passed by value, so these replacements do not reach the caller's own. The older
    // types are returned as the live ones they derive from, and RigChassis needs no knowledge of
    // them.
    plan.addController = [](Object& body) -> Kivo_CarControllerV3& { return body.Add<Kivo_CarControllerV3_old>(); };
    plan.addWheel = [](Object& wheel) -> Kivo_WheelCollider& { return wheel.Add<Kivo_WheelCollider_old>(); };
    RigChassis(car, plan);
    car.Add<CarGameManager>();

    // The controller exists only once RigChassis has run the hook above, so its values are set
    // afterwards.
    auto& controller = car.Get<Kivo_CarControllerV3_old>();
    controller._wheelTypeChoise = CarDrivetrain::WheelType::AWD;
    controller.engineInertia = 1.0f;
    controller.engineClipOn = controller.engineClipMed;
    controller.engineClipOff = controller.engineClipMedOff;
    return controller;
}

}  // namespace kv
