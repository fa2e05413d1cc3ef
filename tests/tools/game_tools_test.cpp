/*
 * Exercises the helper components for cars and progression inside a running game. The car tests
 * spawn cars into a hub or onto a track and work the tools by hand, while the progression tests
 * use the menus and stored records of a whole game. Some results depend on simulated time, so the
 * waits are part of what is checked.
 */
#include "content/cars/car_templates.h"
#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "garage/garage.h"
#include "progression/tasks/tasks.h"
#include "race/spawn_car.h"
#include "support/game_test.h"
#include "support/race_test.h"
#include "tools/cars/car_tools.h"
#include "tools/progression/fake_data_update.h"
#include "tools/progression/ticket_system_test.h"
#include "tools/samples/camera_samples.h"
#include "ui/menus/garage_ui.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/vehicle_settings.h"

namespace kv {
namespace {

using CarToolsTest = RaceTest;
using ProgressionToolsTest = GameTest;

TEST_F(CarToolsTest, ThePreviewAndTheSoundToolWriteOntoTheCar) {
    const VehicleManager& car = SpawnCar(CarTemplates(), OldVehicleName::Pipit, {});
    const VehicleSettings ranges{.Engine = {100, 300}, .Mass = {1200, 1000}, .WheelsBase = {0.7f, 0.9f}};
    auto& preview = car.Owner().Add<VehicleTunningSetter>();
    preview.carController = car.vehicle;
    preview.vehicleSettings = &ranges;
    // Halfway along each range: torque 100 to 300 gives 200, and mass 1200 to 1000 gives 1100, so
    // a range may run downwards. The wheel offset becomes 0.8, negative on the left.
    preview.SetTunning(0.5f);
    EXPECT_EQ(car.vehicle->engineTorque, 200.0f);
    EXPECT_EQ(car.Owner().Get<RigidBody>().Mass(), 1100.0f);
    EXPECT_FLOAT_EQ(car.vehicle->FrontLeftWheelCollider->Owner().LocalPosition().x, -0.8f);

    auto& sounds = car.Owner().Add<EngineSoundCreator>();
    // Borrows the car's high clip as the tool's low one, so the check below can tell that the
    // tool's clip reached the car.
    sounds.EngineSoundLow = car.vehicle->engineClipHigh;
    sounds.SetRandomSound(*car.vehicle);
    EXPECT_EQ(car.vehicle->engineClipLow, sounds.EngineSoundLow);
    EXPECT_LT(car.vehicle->minEngineSoundPitch, car.vehicle->maxEngineSoundPitch);
}

TEST(WheelsManagerTest, PricesAreWholeTensAndWheelsAreNamedByTheirCorner) {
    // The price runs evenly from the first step to the last: 1000 + 1000 * 3 / 4 = 1750, and 1000
    // + 1000 / 3 = 1333, which becomes 1330. A single step leaves no interval to divide by, hence
    // the throw.
    EXPECT_EQ(WheelsManager::GetPriceForStep(3, 5, 1000, 2000), 1750);
    EXPECT_EQ(WheelsManager::GetPriceForStep(1, 4, 1000, 2000), 1330);
    EXPECT_THROW(WheelsManager::GetPriceForStep(0, 1, 1000, 2000), std::invalid_argument);
    // Negative x is left and positive z is front; a default pose counts as right and rear.
    EXPECT_EQ(WheelsManager::getNameForWheel({{-1, 0, 1}}), "FL");
    EXPECT_EQ(WheelsManager::getNameForWheel({}), "RR");
}

TEST_F(CarToolsTest, TrackTestingDrivesWithoutARaceAndCyclesTheView) {
    Load("Airfield.half", GameModes::Free);
    auto& testing = Object::Create("Testing").Add<samples::TrackTesting>();
    testing.car = SpawnCar(CarTemplates(), OldVehicleName::Stroud, Race().sceneObjects->GetSpawnPose(1));
    testing.cam = Race().sceneObjects->cam;
    testing.camType = 2;
    // Stays held down, as no release is fed, so the car is driven for the whole run.
    Input::FeedKey(Keys::kUp, true);
    Run(2.0);
    EXPECT_GT(testing.car->vehicle->speed, 10.0f);
    EXPECT_EQ(testing.cam->cameraMode, Kivo_Camera::CameraMode::TOP);
    Input::FeedKey("C", true);
    Frames(1);
    EXPECT_EQ(testing.cam->cameraMode, Kivo_Camera::CameraMode::TPS);
}

TEST_F(ProgressionToolsTest, FakeRacesCountAndAMissingRecordChangesNothing) {
    const GarageUI& router = *Scenes::Find<GarageUI>();
    auto& fake = router.tasksDaily->Owner().Add<FakeDataUpdate>();
    fake.Garage = router.garage;
    fake.money = 100;
    fake.drift = 1'000'000;
    fake.isWin = true;
    // A reference into the stored record, so later updates show through it.
    const VORLAN::GameModeData& mode = *Hub().DataManager->GetGameModeData(GameModes::Time);

    fake.levelID = "Nowhere";
    // The unknown level must throw before a counter moves.
    EXPECT_THROW(fake.UpdateData(), std::runtime_error);
    EXPECT_EQ(mode.raceCount, 0);

    fake.levelID = "Coast.village";
    fake.UpdateData();
    EXPECT_EQ(std::tuple(mode.raceCount, mode.winCount, mode.moneyEarned), std::tuple(1, 1, 100));
    fake.UpdateTimer();
    EXPECT_EQ(router.tasksDaily->CheckTasks(), 1);
    Wait(6.0);
    EXPECT_EQ(router.tasksDaily->CheckTasks(), 0);

    fake.isWin = false;
    fake.ResetData();
    // With isWin off, race count and earnings return to zero and the win count stays at 1.
    EXPECT_EQ(std::tuple(mode.raceCount, mode.winCount, mode.moneyEarned), std::tuple(0, 1, 0));
}

TEST_F(ProgressionToolsTest, TheTicketViewCountsDown) {
    auto& view = Object::Create("Tickets").Add<TicketSystemTest>();
    for (Ref<Text>* text : {&view.Tickets, &view.TimeToNextTicket, &view.TimeForAllTickets}) {
        *text = view.Owner().Add<Text>();
    }
    game->Frames(1);
    EXPECT_EQ(view.TimeForAllTickets->GetText(), "All: 00:00:00");
    view.Attempt();
    Wait(1.5);
    EXPECT_EQ(view.Tickets->GetText(), "Tickets: 2");
    // About an hour less the 1.5 seconds waited; a prefix is enough because the rest of the label
    // isn't fixed here.
    EXPECT_THAT(view.TimeToNextTicket->GetText(), testing::StartsWith("Next: -00:59:58"));
}

}  // namespace
}  // namespace kv
