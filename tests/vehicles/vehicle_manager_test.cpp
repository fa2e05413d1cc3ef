/*
 * Drives a player's drift car through the simulation and checks what its VehicleManager does with
 * input, zones, obstacles and respawns. The fixture spawns the car on a yard and gives it a
 * NotedRace, which stands in for the race and writes down the calls it receives. Tests place the
 * car or trigger zones, let time run and then read those notes or the car's state. Respawns are
 * counted through the uncover call.
 */
#include "content/screens/race/race_canvas.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/text.h"
#include "playtest/test_car.h"
#include "services/analytics/analytics_manager.h"
#include "support/hub_test.h"
#include "ui/race/vehicle_speed.h"
#include "vehicles/player_vehicle.h"
#include "vehicles/race_control.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using testing::ElementsAre;

/// Notes down what a car tells its race.
struct NotedRace final : RaceControl {
    bool IsRaceRunning() const override { return running; }
    Object* RaceCamera() const override { return &Owner(); }
    void CarIsFinished(int carId) override { finished.push_back(carId); }
    void ObstacleHit(float damage) override { hits.push_back(damage); }
    // Keeps only the latest total, so a test reads the points as last shown.
    void ShowDrift(int points, float /*multiplier*/) override { driftPoints = points; }
    void ShowFoul(const std::string& secondsLeft) override { foul = secondsLeft; }
    void CoverRespawn() override { ++covered; }
    void UncoverRespawn(float /*delay*/) override { ++uncovered; }

    bool running = true;
    std::vector<int> finished;
    std::vector<float> hits;
    std::string foul;
    int driftPoints = 0;
    int covered = 0;
    int uncovered = 0;
};

class VehicleManagerTest : public HubTest {
protected:
    VehicleManagerTest() {
        AddYard();
        // The members below are initialised before this body runs, so the car already exists here.
        // It gets its race and level before any time passes, and the half second then lets it
        // settle on the yard.
        manager.levelManager = race;
        Session().currentLevel = &Hub().AllLevels->levels.front();
        Run(0.5);
    }

    static Object& AddZone(int layer, Vec3 position, Vec3 size = Vec3(6.0f), Quat rotation = {}) {
        Object& zone = Object::Create("Zone");
        zone.layer = layer;
        zone.SetPose({position, rotation});
        // A trigger reports the car without stopping it.
        zone.Add<BoxCollider>(size).SetTrigger();
        return zone;
    }

    /// The car hangs there, still.
    void Hang(Vec3 position, Quat rotation) {
        // Without gravity and downforce the car keeps its place, and clearing both velocities
        // drops the motion it had before the teleport. Gravity stays off for the rest of the test.
        body.useGravity = false;
        car.downForce = 0.0f;
        body.Teleport({position, rotation});
        body.SetVelocity({});
        body.SetAngularVelocity({});
    }

    bool Respawns(double within) {
        // Compares with the count at the call, so earlier respawns do not matter. Computer cars
        // respawn without uncovering and are not seen here.
        const int before = race.uncovered;
        return Sim().RunUntil([&] { return race.uncovered > before; }, within);
    }

    const Vec3 start{20.0f, 0.0f, 0.0f};
    // The order of these members matters: the car spawns at start, and car and body are reached
    // through manager.
    NotedRace& race = Object::Create("Race").Add<NotedRace>();
    VehicleManager& manager = TestCar{.setup = Enums::Setup::Drift, .position = start}.SpawnForPlayer();
    Kivo_CarControllerV3& car = *manager.vehicle;
    RigidBody& body = *car.rigid;
};

TEST_F(VehicleManagerTest, AnOwnedCarBecomesPhysicalValuesAndItsSetupsHandling) {
    using enum Enums::DriveEffect;
    DriveEffects drive = manager.playerVehicle->GetVehicleDriveForRace();
    EXPECT_EQ(body.Mass(), drive[Mass]);
    EXPECT_EQ(car.engineTorque, drive[EnginePower]);
    EXPECT_NEAR(car.gearShiftingDelay, 0.35 - drive[GearShift] * 1e-4, 1e-6);
    // Here orgMaxSpeed holds a tenth of the tuned top speed, so 250 gives 25, while the last gear
    // still reaches the full 250.
    EXPECT_NEAR(car.orgMaxSpeed, drive[MaximumSpeed] * 0.1, 1e-4);
    EXPECT_EQ(car.gears.back().maxSpeed, drive[MaximumSpeed]);
    EXPECT_TRUE(car.applyDriftForce);

    const auto& sport = TestCar{.setup = Enums::Setup::Race}.Spawn();
    const auto& rally = TestCar{.setup = Enums::Setup::Rally}.Spawn();
    EXPECT_EQ(sport.highspeedsteerAngleAtspeed, sport.maxspeed / 2.0f);
    EXPECT_EQ(rally.highspeedsteerAngleAtspeed, rally.maxspeed);
    EXPECT_FALSE(sport.applyDriftForce || rally.applyDriftForce);
}

TEST_F(VehicleManagerTest, TheThrottleAxisWorksBothPedals) {
    // A slight pull of -0.05 is ignored. With AutoGas a resting axis means full throttle, and
    // pulling back releases it and brakes by the amount pulled.
    const struct {
        bool autoGas;
        float axis, gas, brake;
    } cases[] = {
        {false, 0.6f, 0.6f, 0.0f}, {false, -0.05f, 0.0f, 0.0f}, {true, 0.0f, 1.0f, 0.0f}, {true, -0.5f, 0.0f, 0.5f}};
    for (const auto& each : cases) {
        Hub().GameSettings.AutoGas = each.autoGas;
        // Called again for each case so that the changed AutoGas setting takes effect.
        manager.ApplyVehicleControls();
        VirtualInput::FeedAnalogue(VirtualInput::kVertical, each.axis);
        Frames(1);
        EXPECT_EQ(Vec2(car.gasInput, car.brakeInput), Vec2(each.gas, each.brake)) << each.axis;
    }
}

TEST_F(VehicleManagerTest, TheBoostLastsASecondAndComesOnce) {
    manager.NitroInput();  // Without throttle it is not spent.
    HoldKeys({Keys::kUp});
    // In the first round the boost is still on 0.9 s after the press. The second round's 0.2 s
    // brings it to 1.1 s, so it has run out, and the new press does not bring it back.
    for (const float boost : {1.0f, 0.0f}) {
        Run(0.2);
        manager.NitroInput();
        Run(0.9);
        EXPECT_EQ(car.boostInput, boost);
    }
}

TEST_F(VehicleManagerTest, ADragCarWaitsForTheStartRunsStraightAndShiftsByHand) {
    manager.MakeCarForDrag(/*isPlayer=*/true);
    car.canControl = false;
    // Left stays held to the end, yet x must not change by more than 0.05. No throttle key is
    // pressed either: the car moves off on StartRace alone.
    HoldKeys({Keys::kLeft});
    Run(2.0);
    EXPECT_LT(car.speed, 0.1f);

    manager.StartRace();
    Run(4.0);
    EXPECT_GT(car.speed, 30.0f);
    // Still in first gear above 30, so the car does not shift up until the key is fed.
    EXPECT_EQ(car.currentGear, 0);
    Input::FeedKey("Left Shift", true);
    Run(1.5);
    EXPECT_EQ(car.currentGear, 1);
    EXPECT_NEAR(body.Position().x, start.x, 0.05f);
}

TEST_F(VehicleManagerTest, TheSpeedometerFollowsTheCarWhileItIsOn) {
    manager.SwitchWorldSpeed(true);  // There is none yet.
    VehicleSpeed& display = BuildWorldSpeedometer(manager.Owner());
    manager.speedInfo = display;
    manager.SwitchWorldSpeed(true);
    HoldKeys({Keys::kUp});
    Run(2.0);
    EXPECT_TRUE(display.Owner().IsActive());
    EXPECT_NEAR(std::stof(display.speedInfo[0].textObj->GetText()), car.speed, 4.0f);
    manager.SwitchWorldSpeed(false);
    EXPECT_FALSE(display.Owner().IsActive());
}

TEST_F(VehicleManagerTest, ASlideScoresOnlyAboveThirty) {
    // 8 m/s is 28.8 km/h, just under the limit, while 20 m/s is 72 km/h. The car counts as
    // drifting in both cases, so only the speed withholds the points.
    body.SetVelocity(kRight * 8.0f);
    ASSERT_TRUE(Sim().RunUntil([&] { return car.driftingNow; }, 0.2));
    Run(1.0);
    EXPECT_EQ(manager.driftCount, 0.0f);

    body.SetVelocity(kRight * 20.0f);
    Run(1.0);
    EXPECT_GT(race.driftPoints, 20);
    EXPECT_EQ(race.driftPoints, manager.DriftPoints());
}

TEST_F(VehicleManagerTest, OffRoadSpellsAddUpToARespawnAtTheStart) {
    Object& rough = AddZone(Layer::kOffRoadZone, {100.0f, 0.0f, 0.0f});
    body.Teleport({{100.0f, 0.35f, 0.0f}, Euler(0.0f, 90.0f, 0.0f)});
    Run(2.5);
    // The car has three seconds off the road: 3 - 2.5 leaves 0.5. The text stays short, as in
    // 0.52.
    EXPECT_NEAR(std::stof(race.foul), 0.5f, 0.08f);
    EXPECT_LE(race.foul.size(), 4u);
    // Moving the zone away stops the countdown but does not refill it, so the 0.5 s left run out
    // within a second once the zone is back.
    rough.SetPosition({200.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Respawns(2.0));

    rough.SetPosition({100.0f, 0.0f, 0.0f});
    ASSERT_TRUE(Respawns(1.0));
    // No checkpoint was crossed, so the car returns to where it started.
    EXPECT_NEAR(body.Position().x, start.x, 0.01f);
    EXPECT_GT(body.Position().y, 0.7f);
    EXPECT_LT(Angle(body.Rotation(), Quat()), 0.1f);
    EXPECT_FALSE(car.canControl);
    EXPECT_THAT(Hub().AnalyticsManager->lastEvents.front(), testing::HasSubstr("respawn"));
    Run(0.35);
    EXPECT_TRUE(car.canControl);
}

TEST_F(VehicleManagerTest, ACheckpointCrossedUpsideDownRespawnsUprightAfterTwoSecondsInAll) {
    const Vec3 checkpoint(0.0f, 50.0f, 30.0f);
    AddZone(Layer::kCheckpoint, checkpoint, Vec3(6.0f), Euler(0.0f, 40.0f, 0.0f));
    Hang(checkpoint, Euler(0.0f, 40.0f, 170.0f));
    // 1.5 s upside down are used up here. Two seconds upright neither add to them nor clear them,
    // and lying at 70 degrees later needs only the remaining 0.5 s.
    Run(1.5);
    Hang({0.0f, 80.0f, 0.0f}, {});
    EXPECT_FALSE(Respawns(2.0));

    Hang({0.0f, 80.0f, 0.0f}, Euler(0.0f, 0.0f, 70.0f));
    ASSERT_TRUE(Respawns(1.0));
    EXPECT_LT(glm::distance(body.Position(), checkpoint), 0.7f);
    // The heading comes from the checkpoint, and the roll of 170 degrees at the crossing is
    // dropped.
    EXPECT_LT(Angle(body.Rotation(), Euler(0.0f, 40.0f, 0.0f)), 1.0f);
}

TEST_F(VehicleManagerTest, ACarThatCrossedACheckpointBackwardsOrSidewaysRespawnsFacingAlongTheRoad) {
    const Quat alongTheRoad = Euler(0.0f, 40.0f, 0.0f);
    const Vec3 checkpoint(0.0f, 50.0f, 30.0f);
    const Vec3 belowTheWorld(0.0f, -50.0f, 0.0f);
    AddZone(Layer::kCheckpoint, checkpoint, Vec3(6.0f), alongTheRoad);
    AddZone(Layer::kHardZone, belowTheWorld);
    // The road runs at 40 degrees, so 220 is straight backwards and 130 is square across it.
    for (const float heading : {220.0f, 130.0f}) {
        SCOPED_TRACE(heading);
        // Takes the car out of the zone, which reaches only 3 up from its centre, so that the next
        // placement enters it anew.
        Hang(checkpoint + kUp * 20.0f, {});
        Run(0.5);
        Hang(checkpoint, Euler(0.0f, heading, 0.0f));
        Run(0.5);
        Hang(belowTheWorld, Euler(0.0f, heading, 0.0f));
        ASSERT_TRUE(Respawns(1.0));
        EXPECT_LT(glm::distance(body.Position(), checkpoint), 0.7f);
        EXPECT_LT(Angle(body.Rotation(), alongTheRoad), 1.0f);
        // Lets the respawn finish before the next heading is tried.
        Run(0.5);
    }
}

TEST_F(VehicleManagerTest, LandingOnTheRoofRespawnsOnceAndTheDelaysEndWithTheCar) {
    const Pose onItsRoof{{50.0f, 2.0f, 0.0f}, Euler(0.0f, 0.0f, 180.0f)};
    body.Teleport(onItsRoof);
    ASSERT_TRUE(Respawns(1.6));
    Run(2.0);
    // Two more seconds on its wheels must not bring a second respawn.
    EXPECT_EQ(race.covered, 1);
    EXPECT_TRUE(car.canControl && manager.AnyWheelGrounded());

    body.Teleport(onItsRoof);
    // Stops inside the delay between the decision and the respawn, then destroys the car. From
    // there on only race may be used, as the car's references are dead.
    ASSERT_TRUE(Sim().RunUntil([&] { return manager.startedRespawn; }, 2.0));
    manager.Owner().Destroy();
    EXPECT_FALSE(Respawns(1.0));
}

TEST_F(VehicleManagerTest, AHardZoneRespawnsAComputerCarUnseenButNoCarAfterTheRace) {
    const Pose lost{{100.0f, 0.4f, 0.0f}};
    AddZone(Layer::kHardZone, lost.position);
    manager.isBot = true;
    body.Teleport(lost);
    Run(1.0);
    EXPECT_NEAR(body.Position().x, start.x, 0.1f);
    // Neither cover call is made for a computer car, so its respawn shows only in its position.
    EXPECT_EQ(race.covered + race.uncovered, 0);

    race.running = false;
    body.Teleport(lost);
    Run(1.0);
    EXPECT_NEAR(body.Position().x, lost.position.x, 0.1f);
}

TEST_F(VehicleManagerTest, OnlyACarUnderControlFinishes) {
    manager.carId = 1;
    for (const bool control : {false, true}) {
        // Each round drops a new finish zone onto the car, so it is entered afresh. The first one,
        // met without control, must not count later either.
        car.canControl = control;
        AddZone(Layer::kDefault, start).tag = Tag::kFinish;
        Run(0.2);
    }
    EXPECT_THAT(race.finished, ElementsAre(1));
}

TEST_F(VehicleManagerTest, EachKindOfObstacleHasItsFoul) {
    for (const int layer : {Layer::kLightObstacle, Layer::kBarrier, Layer::kMediumObstacle, Layer::kHeavyObstacle}) {
        Object& wall = Object::Create("Wall");
        wall.layer = layer;
        // The near face is 3.5 m ahead, which the car covers in about 0.6 s at 6 m/s.
        wall.Add<BoxCollider>(Vec3(10.0f, 4.0f, 1.0f), body.Position() + kForward * 4.0f);
        body.SetVelocity(kForward * 6.0f);
        Run(1.0);
        wall.Destroy();
    }
    // Four walls give three fouls, so one of the layers reports no hit.
    EXPECT_THAT(race.hits, ElementsAre(25.0f, 50.0f, 100.0f));
}

}  // namespace
}  // namespace kv
