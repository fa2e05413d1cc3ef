/*
 * Builds a car straight from the catalogue, the templates and the balance data, and gives it flat
 * ground to drive on. SpawnForPlayer configures the spawned car with what Owned puts together and
 * starts it; Spawn goes the same way and then marks it as a bot. TestDrive joins such a car and a
 * yard to a simulation of its own.
 */
#include "playtest/test_car.h"

#include "content/cars/car_design.h"
#include "content/cars/car_templates.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "data/car_catalogue.h"
#include "engine/base/containers.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "vehicles/physics/kivo.h"
#include "vehicles/player_vehicle.h"

namespace kv {

std::shared_ptr<PlayerVehicle> TestCar::Owned() const {
    const CarModel& entry = CarCatalogue::All().at(model);
    const DetailsBalance& details = BalanceManager::Details();
    auto owned = std::make_shared<PlayerVehicle>(entry.model);
    owned->setup = setup;
    owned->vehicleData = BalanceManager::Vehicles().FindVehicle(entry.model);
    for (const Detail& stock : details.GetDefaultDetailsForVehicle(entry.klass, setup)) {
        // The better detail is found by its id: "a.G1.b" turns into "a.G5.b", which the balance
        // data has to contain.
        const Detail& fitted = upgraded ? *details.Find(ReplaceAll(stock.id, ".G1.", ".G5.")) : stock;
        auto& detail = owned->installedDetails.emplace_back(std::make_shared<PlayerDetail>(fitted));
        if (upgraded) detail->installedTuningSteps = detail->maxTuningSteps();
    }
    return owned;
}

VehicleManager& TestCar::SpawnForPlayer() const {
    const VehicleTemplate& entry = CarTemplates().allVehicles.at(model);
    // The position is on the ground, so the car's origin is lifted by the radius of its wheels.
    const Vec3 origin = position + kUp * DesignOf(entry.CarName()).wheel.radius;
    auto& manager = Kivo::SpawnKivo("Car", entry.build, origin, {}, /*registerAsPlayer=*/true,
                                    /*controllable=*/false, /*engineRunning=*/true)
                        .Owner()
                        .Get<VehicleManager>();
    manager.ConfigurateForRace(Owned());
    manager.StartRace();
    return manager;
}

Kivo_CarControllerV3& TestCar::Spawn() const {
    VehicleManager& manager = SpawnForPlayer();
    manager.isBot = true;
    return *manager.vehicle;
}

Collider& AddYard(const PhysicsMaterial& surface) {
    Object& yard = Object::Create("Yard");
    yard.layer = Layer::kDriftSurface;
    // The box is 2 high and centred 1 below the origin, which puts its top face at height 0.
    return yard.Add<BoxCollider>(Vec3(20000.0f, 2.0f, 20000.0f), -kUp).SetMaterial(surface);
}

float SlipAngle(const Kivo_CarControllerV3& car) {
    // Near standstill the direction of the velocity means little, so a slow car counts as not
    // slipping. Rising and falling are projected out.
    return car.speed < 5.0f ? 0.0f
                            : Angle(car.rigid->Rotation() * kForward, ProjectOnPlane(car.rigid->Velocity(), kUp));
}

void HoldKeys(std::initializer_list<std::string_view> keys) {
    // All five keys are fed on each call, so an empty list releases every one of them.
    for (const std::string_view key : {Keys::kUp, Keys::kDown, Keys::kLeft, Keys::kRight, Keys::kSpace}) {
        Input::FeedKey(key, Contains(keys, key));
    }
}

// The base class comes first and sets up the engine that the spawn needs. The car is bound through
// the manager, so the manager has to stay declared before it.
TestDrive::TestDrive(const TestCar& which, const Settings& settings, const PhysicsMaterial& surface)
    : Simulation(settings), manager(which.SpawnForPlayer()), car(*manager.vehicle) {
    // No frame has run since the spawn, so the car has not begun to fall when the ground appears.
    // The second that follows lets it settle.
    AddYard(surface);
    Run(1.0);
}

bool TestDrive::SpeedUpTo(float speed) {
    // The throttle stays held after the return, whether the speed was reached or not.
    HoldKeys({Keys::kUp});
    return RunUntil([&] { return car.speed >= speed; }, 30.0);
}

bool TestDrive::ScoresInNextFrame() {
    const float before = manager.driftCount;
    Frames(1);
    return manager.driftCount > before;
}

}  // namespace kv
