/*
 * Drives the older car controller and the older computer driver through whole manoeuvres and
 * checks where the car ends up, how fast it goes and what state it is in. The controller tests
 * share a fixture that starts a drag race, hides the race's own car and rigs an older one on a
 * separate yard, with positions measured from that yard. The driver tests use a car on level
 * ground, give it a list of waypoints and let the driver steer. Held keys stay held until the next
 * call replaces them, so the order of key changes and runs is part of each scenario.
 */
#include "content/cars/chassis.h"
#include "content/cars/legacy/older_cars.h"
#include "engine/input/virtual_input.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "playtest/test_car.h"
#include "race/legacy/car_game_manager.h"
#include "support/race_test.h"
#include "vehicles/ai/legacy/kivo_ai_car_controller2.h"
#include "vehicles/ai/legacy/kivo_ai_waypoints_container.h"
#include "vehicles/input/legacy/older_widgets.h"
#include "vehicles/physics/legacy/kivo_car_controller_v3_old.h"

namespace kv {
namespace {

/// A running race, with the older car on an empty yard high above its track.
class OlderControllerTest : public RaceTest {
protected:
    // High enough that the track below plays no part. Zones, walls and teleports all have to add
    // this offset.
    static inline const Vec3 kYard{0.0f, 1000.0f, 0.0f};

    void SetUp() override {
        Load("Airfield.half", GameModes::Drag);
        Start();
        // The race's car would otherwise answer the same keys. The gear button test switches it
        // back on.
        Car().Owner().SetActive(false);
        AddYard().Owner().SetPosition(kYard);

        Object& object = Object::Create("Older");
        object.SetPosition(kYard);
        car = RigOlderChassis(object, {});
        auto& manager = object.Get<CarGameManager>();
        // The manager is given its race before the car is initialised with that manager.
        manager.SetLM(Race());
        car->Init(manager);
        car->SetupCarSystems();
        // Lets the car settle on its wheels, so tests begin from rest.
        Run(1.5);
    }

    // The box is centred on the given point and extends half the size each way: size 4 at x 1
    // covers -1 to 3.
    static Object& AddZone(int layer, Vec3 onYard, float size) {
        Object& zone = Object::Create("Zone");
        zone.layer = layer;
        zone.SetPosition(kYard + onYard);
        zone.Add<BoxCollider>(Vec3(size)).SetTrigger();
        return zone;
    }

    Vec3 OnYard() const { return car->rigid->Position() - kYard; }

    Ref<Kivo_CarControllerV3_old> car;
};

TEST_F(OlderControllerTest, ItShiftsUpSteersStopsAndReverses) {
    HoldKeys({"Up"});
    ASSERT_TRUE(Sim().RunUntil([&] { return car->speed > 110.0f; }, 20.0));
    EXPECT_GE(car->currentGear, 2);
    EXPECT_LT(std::abs(OnYard().x), 3.0f);

    HoldKeys({"Down"});
    ASSERT_TRUE(Sim().RunUntil([&] { return car->speed < 3.0f; }, 10.0));
    Run(2.0);
    // The brake has been held for two seconds past the stop and the car must still be in a forward
    // direction. Releasing it and pressing again is what engages reverse.
    EXPECT_EQ(car->direction, 1) << "reverse waits for the brake to be released";
    HoldKeys({});
    Run(0.5);
    HoldKeys({"Down"});
    Run(3.0);
    EXPECT_LT(car->ForwardSpeed(), -3.0f);

    HoldKeys({"Up"});
    ASSERT_TRUE(Sim().RunUntil([&] { return car->ForwardSpeed() > 5.0f; }, 10.0));
    HoldKeys({"Right"});
    Run(1.0);
    // A sideways part of 0.3 is a turn of about 17 degrees to the right.
    EXPECT_GT(car->Owner().Forward().x, 0.3f);
}

TEST_F(OlderControllerTest, ADragCarGoesStraightByItselfAndShiftsByHand) {
    car->MakeCarForDrag(/*isPlayer=*/true);
    // Both keys would spoil the run if they counted: one would steer off the line, the other
    // brake.
    HoldKeys({"Right", "Down"});
    Run(6.0);
    EXPECT_EQ(car->currentGear, 0);
    // Staying in the first gear holds the car near that gear's top speed. After the shift it must
    // be more than 10 above it, outside the tolerance used here.
    EXPECT_NEAR(car->speed, car->gearSpeed[0], 10.0f);
    EXPECT_LT(std::abs(OnYard().x), 1.0f);
    // The button is left pressed for the three seconds, yet it must give one shift and not
    // several.
    VirtualInput::SetButton(VirtualInput::kGearUp, true);
    Run(3.0);
    EXPECT_EQ(car->currentGear, 1);
    EXPECT_GT(car->speed, car->gearSpeed[0] + 10.0f);
}

TEST_F(OlderControllerTest, AReplayGivesTheWheelsWhatTheyHadForAsLongAsWasRecorded) {
    car->RecordInput = car->Recording = true;
    HoldKeys({"Up", "Left"});
    Run(2.0);
    HoldKeys({});
    car->Recording = false;
    const Vec3 end = OnYard();
    // Makes the final comparison meaningful, because a replay that did nothing would end more than
    // 5 away.
    ASSERT_GT(glm::length(end), 5.0f);
    // Two seconds give 100 entries, one for each step of 0.02 seconds.
    ASSERT_EQ(car->ir->Length(), 100);

    // Replaying inputs repeats the path only from the same start, so the car is put back and left
    // to settle first.
    car->ResetToNearestWaypoint();
    Run(1.5);
    car->Playing = true;
    // At 1.95 seconds some entries remain. The last 0.05 completes the recorded two seconds and
    // playback ends by itself.
    Run(1.95);
    EXPECT_TRUE(car->Playing);
    Run(0.05);
    EXPECT_FALSE(car->Playing);
    EXPECT_LT(glm::distance(OnYard(), end), 1.0f);
}

TEST_F(OlderControllerTest, LingeringOffTheRoadRespawnsAtTheLastCheckpoint) {
    // Turned by 90 degrees so that it faces along x. The respawned car must take that heading,
    // which the last check reads.
    AddZone(Layer::kCheckpoint, {1.0f, 0.0f, 1.0f}, 4.0f).SetRotation(Euler(0.0f, 90.0f, 0.0f));
    AddZone(Layer::kOffRoadZone, {100.0f, 0.0f, 0.0f}, 20.0f);
    const auto standAt = [this](float x, double seconds) {
        car->rigid->Teleport({kYard + Vec3(x, 0.33f, 0.0f), {}});
        Run(seconds);
    };
    // Touches the checkpoint first, which makes it the place to return to.
    standAt(0.0f, 0.1);
    standAt(100.0f, 0.4);
    EXPECT_EQ(car->offroadcounter, 0.0f);
    Run(2.0);
    standAt(50.0f, 2.2);
    // Leaving the zone clears the count. Otherwise the earlier 2.4 seconds and the 3.4 below would
    // add up and the respawn would come too early.
    EXPECT_EQ(car->offroadcounter, 0.0f);

    standAt(100.0f, 3.4);
    EXPECT_TRUE(car->canControl);
    // Control is still there after 3.4 seconds and gone after 3.7, so the respawn begins between
    // the two.
    Run(0.3);
    EXPECT_FALSE(car->canControl);
    Run(1.0);
    EXPECT_TRUE(car->canControl);
    EXPECT_NEAR(OnYard().x, 1.0f, 0.2f);
    EXPECT_GT(car->Owner().Forward().x, 0.99f);
}

TEST_F(OlderControllerTest, AFlipSlowsTimeOnlyUntilTheRespawn) {
    // Rolled by 180 degrees, the car lands on its roof.
    car->rigid->Teleport({kYard + Vec3(30.0f, 2.0f, 0.0f), Euler(0.0f, 0.0f, 180.0f)});
    ASSERT_TRUE(Sim().RunUntil([] { return Time::Scale() < 0.5f; }, 3.0));
    Run(6.0);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(car->canControl);
    EXPECT_EQ(car->groundedWheelsCount, 4);
    // No checkpoint was passed, so the car returns to its starting place at x 0 and not to x 30,
    // where it flipped.
    EXPECT_NEAR(OnYard().x, 0.0f, 0.2f);
}

TEST_F(OlderControllerTest, NitroPullsHarderAndTheTurboSpoolsUp) {
    car->useNOS = car->useTurbo = true;
    car->TCS = false;
    // Both launches start from the same place at rest and differ only in boost, so the speeds can
    // be compared.
    const auto launch = [this](float boost) {
        car->ResetToNearestWaypoint();
        HoldKeys({});
        Run(2.0);
        car->boostInput = boost;
        HoldKeys({"Up"});
        Run(3.0);
        return car->speed;
    };
    const float plain = launch(0.0f);
    EXPECT_GT(plain, 30.0f) << "a car that was held has no boost input";
    // Read before the second launch: without boost the store stays full, while the turbo builds up
    // all the same.
    EXPECT_EQ(car->NoS, 100.0f);
    EXPECT_GT(car->turboBoost, 0.0f);
    EXPECT_GT(launch(2.5f), plain + 3.0f);
    EXPECT_LT(car->NoS, 60.0f);
}

TEST_F(OlderControllerTest, TheAutomaticHandbrakeAndTheDriftTorqueFollowTheSteering) {
    const auto turnedIn = [this](bool driftMode) {
        car->DriftMode = driftMode;
        // Set for both runs, so DriftMode is the one difference between them.
        car->driftSize = 10.0f;
        car->ResetToNearestWaypoint();
        HoldKeys({});
        Run(2.0);
        HoldKeys({"Up"});
        Run(2.0);
        HoldKeys({"Up", "Right"});
        Run(0.7);
        return Angle(car->Owner().Forward(), kForward);
    };
    car->autohandbrake = false;
    const float plain = turnedIn(false);
    EXPECT_GT(turnedIn(true), plain + 2.0f);
    EXPECT_EQ(car->handbrakeInput, 0.0f);

    car->autohandbrake = true;
    Frames(1);
    // The automatic handbrake grows with speed up to one half: at half of maxspeed it is 0.25. The
    // throttle key is still held, so gas below 1 shows that the controller eases it off.
    EXPECT_NEAR(car->handbrakeInput, 0.5f * car->speed / car->maxspeed, 0.01f);
    EXPECT_LT(car->gasInput, 1.0f);
}

TEST_F(OlderControllerTest, ACrashThrowsSparks) {
    car->useDamage = true;
    // The near face is 7.5 ahead of the yard's centre, which 25 per second covers in about 0.3
    // seconds.
    Object::Create("Wall").Add<BoxCollider>(Vec3(10.0f, 4.0f, 1.0f), kYard + kForward * 8.0f);
    const auto* sparks = car->Owner().FindChild("All Contact Particles")->FindInChildren<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    const auto sparking = [sparks] { return sparks->LiveCount() > 0; };
    ASSERT_FALSE(sparking());
    car->rigid->SetVelocity(kForward * 25.0f);
    EXPECT_TRUE(Sim().RunUntil(sparking, 1.0));
}

TEST_F(OlderControllerTest, TheOlderGearButtonsShiftThePlayersCar) {
    Car().Owner().SetActive(true);
    auto& buttons = Object::Create("Buttons").Add<GearUpButtton>();
    // The buttons act on the race's player car and not on the older one rigged by the fixture.
    buttons.GearUp();
    Run(1.0);
    EXPECT_EQ(Car().vehicle->currentGear, 1);
    buttons.GearDown();
    Run(1.0);
    EXPECT_EQ(Car().vehicle->currentGear, 0);
}

class OlderDriverTest : public HubTest {
protected:
    // The car member is spawned before this body runs, so the ground arrives second, but both are
    // in place before a test advances time.
    OlderDriverTest() { AddYard(); }

    Kivo_AICarController2& DriveThrough(std::initializer_list<Vec3> points) {
        // The circuit is filled before the driver is added. It is not handed over, so the driver
        // has to find it in the scene.
        auto& circuit = Object::Create("Circuit").Add<Kivo_AIWaypointsContainer>();
        for (const Vec3& point : points) circuit.waypoints.emplace_back(circuit.Owner().AddChild("Waypoint", point));
        return car.Owner().Add<Kivo_AICarController2>();
    }

    // The position becomes the collider's centre, while the object itself is not moved.
    static Collider& AddBox(Vec3 position, Vec3 size) { return Object::Create("Box").Add<BoxCollider>(size, position); }

    Kivo_CarControllerV3& car = TestCar().Spawn();
};

TEST_F(OlderDriverTest, ItLapsWithinItsLimitsAndSlowsInABrakeZone) {
    const auto& driver = DriveThrough({{0, 0, 400}, {100, 0, 400}, {100, 0, 0}, {0, 0, 0}});
    // Covers z from 200 to 340, so the readings at 195 and 320 fall just before it and well inside
    // it.
    AddBox({0.0f, 0.0f, 270.0f}, {40.0f, 10.0f, 140.0f}).SetTrigger().Owner().Add<Kivo_AIBrakeZone>();
    const auto speedAt = [&](float z) {
        // A car that does not get there in 20 seconds yields 0, which fails the speed check
        // instead of passing with a stale value.
        return Sim().RunUntil([&] { return car.rigid->Position().z > z; }, 20.0) ? car.speed : 0.0f;
    };
    EXPECT_NEAR(speedAt(195.0f), 95.0f, 5.0f);
    EXPECT_NEAR(speedAt(320.0f), 50.0f, 5.0f);
    EXPECT_TRUE(Sim().RunUntil([&] { return driver.lap == 1; }, 60.0));
}

TEST_F(OlderDriverTest, ItBacksOffAWallAndFindsAWayRound) {
    const auto& driver = DriveThrough({{10, 0, 80}, {0, 0, 500}});
    // Spans x from -6 to 2 right in front of the car, so the shorter way round is on the right,
    // where the first waypoint lies.
    AddBox({-2.0f, 1.0f, 3.0f}, {8.0f, 2.0f, 1.0f});
    EXPECT_TRUE(Sim().RunUntil([&] { return car.ForwardSpeed() < -1.0f; }, 4.0));
    // The index moves to 1 when the first waypoint has been reached, so the car must have got past
    // the wall.
    EXPECT_TRUE(Sim().RunUntil([&] { return driver.currentWaypoint == 1; }, 40.0));
}

}  // namespace
}  // namespace kv
