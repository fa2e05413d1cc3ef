/*
 * Spawns a test car on a yard, writes its inputs and settings straight into the controller's
 * fields, lets the physics run and reads the outcome from the wheels, the body and the sounds. An
 * input is written once and is relied on to hold through the Run calls that follow, so what one
 * step leaves behind is part of the next step's starting state. RunUntil reports whether a
 * condition came true within its time limit, which lets the same call show that something happens
 * or that it does not. The last test uses the hub's fixture instead, because it changes a game
 * setting.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collision.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "playtest/test_car.h"
#include "support/engine_test.h"
#include "support/hub_test.h"
#include "vehicles/physics/kivo_create_audio_source.h"
#include "vehicles/physics/kivo_scene_manager.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/physics/kivo_skidmarks.h"

namespace kv {
namespace {

using Car = Kivo_CarControllerV3;

class CarControllerTest : public EngineTest {
protected:
    // Leaves the throttle at 1 for the caller, and also waits out a gear change so that the caller
    // starts with the drive engaged. A failed ASSERT ends this helper alone, and the calling test
    // goes on.
    void SpeedUpTo(float speed) {
        car.gasInput = 1.0f;
        ASSERT_TRUE(RunUntil([&] { return car.speed >= speed && !car.changingGear; }, 30.0));
    }

    // Members are initialised in the order they are declared, and this order is needed: the ground
    // has to be there before the car spawns, and the wheel references are taken from the car.
    Collider& yard = AddYard();
    Car& car = TestCar().Spawn();
    WheelCollider& front = car.FrontLeftWheelCollider->wheelCollider();
    WheelCollider& rear = car.RearLeftWheelCollider->wheelCollider();
};

TEST_F(CarControllerTest, TheGearTableFollowsTheConfiguredSpeedAndTheCurvesTheTemplates) {
    car.maxspeed = 200.0f;
    // The table is worked out from maxspeed, so it has to be rebuilt after the change. Five gears
    // share 200, which gives the first a top speed of 200 / 5 = 40 and a shift at half of that.
    car.InitGears();
    ASSERT_EQ(car.gears.size(), 5u);
    EXPECT_EQ(car.gears[0].maxSpeed, 40);
    EXPECT_EQ(car.gears[0].targetSpeedForNextGear, 20);
    EXPECT_FLOAT_EQ(car.engineTorqueCurve[0].Evaluate(0.0f), 4.23f);
    EXPECT_FLOAT_EQ(car.engineTorqueCurve[1].Evaluate(52.0f), 2.52f);
    // 999 is far beyond the configured top speed, and the last gear's curve still has to give a
    // small torque there rather than run on below zero.
    EXPECT_NEAR(car.engineTorqueCurve[4].Evaluate(999.0f), 0.05f, 1e-5f);
}

TEST_F(CarControllerTest, TheEngineNoteClimbsInEachGearAndDropsWithEachShift) {
    car.gasInput = 1.0f;
    for (int gear = 0; gear < 3; ++gear) {
        ASSERT_TRUE(RunUntil([&] { return car.changingGear; }, 5.0));
        // Taken as the shift begins, when the note is at its highest. Once the shift is over it
        // has to be at least 15% lower.
        const float high = car.engineSoundHigh->pitch;
        ASSERT_TRUE(RunUntil([&] { return !car.changingGear; }, 1.0));
        EXPECT_EQ(car.currentGear, gear + 1);
        EXPECT_LT(car.engineSoundHigh->pitch, high * 0.85f);
    }
    // The throttle is still at 1, so silence and zero torque here come from the engine being off
    // and not from a released pedal.
    car.KillEngine();
    Run(0.1);
    EXPECT_EQ(car.engineSoundHigh->pitch, 0.0f);
    EXPECT_EQ(car.engineSoundIdle->volume, 0.0f);
    EXPECT_EQ(rear.motorTorque, 0.0f);

    // Starting takes time: the engine is not yet running after 0.9 s and is running after 1.1 s.
    car.KillOrStartEngine();
    Run(0.9);
    EXPECT_FALSE(car.engineRunning);
    Run(0.2);
    EXPECT_TRUE(car.engineRunning);
}

TEST_F(CarControllerTest, AManualGearboxGoesThroughReverseAndNeutral) {
    constexpr bool kUp = true;
    constexpr bool kDown = false;
    car.automaticGear = false;
    const auto gearAfter = [&](bool up) {
        up ? car.GearShiftUp() : car.GearShiftDown();
        Run(0.5);
        // Folds gear and direction into one number. Gears count from zero, so first gear forwards
        // is (0 + 1) * 1 = 1, reverse is (0 + 1) * -1 = -1, and a direction of 0 gives 0 for
        // neutral.
        return (car.currentGear + 1) * car.direction;
    };
    EXPECT_EQ(gearAfter(kDown), -1);
    EXPECT_EQ(gearAfter(kUp), 1);
    // This shift is still running when the next one is asked for, so the pair moves up one gear,
    // from 1 to 2, and not to 3.
    car.GearShiftUp();
    EXPECT_EQ(gearAfter(kUp), 2) << "a shift up waits for the running one";
    car.NGear = true;
    car.gasInput = 1.0f;
    EXPECT_EQ(gearAfter(kUp), 0);
    EXPECT_LT(car.speed, 0.1f);
}

TEST_F(CarControllerTest, EachDriveLayoutSharesTheTorqueItsOwnWay) {
    SpeedUpTo(50.0f);
    // A flat curve of 1 takes speed out of the sum, so a wheel's torque divided by finalRatio *
    // engineTorque is exactly its share. Manual gears keep a shift from interrupting the drive.
    for (Curve& curve : car.engineTorqueCurve) curve = {{0.0f, 1.0f}};
    car.automaticGear = false;
    Run(0.3);
    using enum Car::WheelType;
    // The shares are per wheel and need not add up to 1 across the axles: AWD gives the full
    // torque to both, while BIASED splits it 15 to 85.
    const std::tuple<Car::WheelType, float, float> cases[] = {
        {FWD, 1, 0}, {RWD, 0, 1}, {AWD, 1, 1}, {BIASED, 0.15f, 0.85f}};
    for (const auto& [type, frontShare, rearShare] : cases) {
        car.wheelTypeChoise = type;
        // Clears what the previous layout left, so that a value read below was written under this
        // one.
        front.motorTorque = rear.motorTorque = 0.0f;
        Frames(2);
        EXPECT_NEAR(front.motorTorque / (car.finalRatio * car.engineTorque), frontShare, 0.01f);
        EXPECT_NEAR(rear.motorTorque / (car.finalRatio * car.engineTorque), rearShare, 0.01f);
    }
}

TEST_F(CarControllerTest, TheHandbrakeFreezesTheFrontBrakesAndLoosensTheRear) {
    SpeedUpTo(80.0f);
    car.gasInput = 0.0f;
    car.brakeInput = 0.5f;
    Run(0.1);
    // Half of the pedal gives the rear a tenth of the full torque, a fifth of what was asked for.
    EXPECT_FLOAT_EQ(rear.brakeTorque, car.brakeTorque * 0.1f);
    const float grip = rear.sidewaysFriction.stiffness;
    // The pedal is let go as the handbrake comes on, so the front's 0.5 below can only be the
    // value it had before. The rear goes to full torque and loses a quarter of its sideways grip.
    car.brakeInput = 0.0f;
    car.handbrakeInput = 1.0f;
    Run(0.1);
    EXPECT_FLOAT_EQ(front.brakeTorque, car.brakeTorque * 0.5f);
    EXPECT_FLOAT_EQ(rear.brakeTorque, car.brakeTorque);
    EXPECT_FLOAT_EQ(rear.sidewaysFriction.stiffness, grip * 0.75f);
}

TEST_F(CarControllerTest, TheAssistsActOnlyWhenSwitchedOn) {
    car.engineTorque = 1500.0f;
    car.brakeTorque = 30000.0f;  // Enough to lock the rear too, whose wheel has the last word on `ABSAct`.
    for (const bool on : {false, true}) {
        car.ABS = car.TCS = car.ESP = on;
        car.steerInput = car.brakeInput = 0.0f;
        car.gasInput = 1.0f;
        // With the assists off, this waits the full three seconds and must not see the flag once.
        // With them on, wheelspin from rest has to raise it.
        EXPECT_EQ(RunUntil([&] { return car.TCSAct; }, 3.0), on);
        SpeedUpTo(110.0f);
        car.steerInput = 1.0f;
        // The brake pedal is up, so brake torque at the wheels has to come from the assist. The
        // flag alone would not show that it does anything.
        EXPECT_EQ(RunUntil([&] { return car.ESPAct && front.brakeTorque + rear.brakeTorque > 0.0f; }, 1.0), on);
        car.steerInput = car.gasInput = 0.0f;
        // Lets the car straighten before it brakes, so that the ABS check is not made in the
        // middle of a turn.
        Run(0.7);
        car.brakeInput = 0.8f;
        EXPECT_EQ(RunUntil([&] { return car.ABSAct; }, 1.0), on);
        // Brings the car almost to rest, so the second pass launches from the same state as the
        // first.
        ASSERT_TRUE(RunUntil([&] { return car.speed < 1.0f; }, 10.0));
    }
}

TEST_F(CarControllerTest, ACarWithoutControlIsHeldWhoeverDrivesIt) {
    for (const bool computer : {false, true}) {
        car.externalController = computer;
        car.canControl = true;
        car.handbrakeInput = 0.0f;
        SpeedUpTo(40.0f);
        // SpeedUpTo left the throttle at 1 and nothing here releases it, so the car has to be
        // brought to rest against its own gas input, for a player and for a computer driver alike.
        car.canControl = false;
        EXPECT_TRUE(RunUntil([&] { return car.speed < 0.01f; }, 8.0));
    }
}

TEST_F(CarControllerTest, KeysReachTheControllerOnlyUnderItsKeyboardType) {
    Input::FeedKey(Keys::kUp, true);
    Input::FeedKey("E", true);
    Run(1.0);
    EXPECT_EQ(car.gasInput, 0.0f);
    // The Up key is still held from before and begins to count now. The E pressed under the other
    // type must leave no trace, so the Q pressed next decides the indicator.
    Kivo_Settings::Instance().controllerType = Kivo_Settings::ControllerType::Keyboard;
    Input::FeedKey("Q", true);
    Run(2.0);
    EXPECT_GT(car.speed, 20.0f);
    EXPECT_EQ(car.indicatorsOn, Car::IndicatorsOn::Left);
}

TEST_F(CarControllerTest, NitroRunsDownAndAnEmptyTankStopsTheEngine) {
    car.useNOS = car.useTurbo = car.useFuelConsumption = true;
    car.automaticGear = car.useRevLimiter = false;
    car.gasInput = car.boostInput = 1.0f;
    Run(2.0);
    // The tank loses 25 a second: 50 is left after two seconds and nothing after four. From then
    // on _boostInput reads 0 although boostInput is still 1.
    EXPECT_NEAR(car.NoS, 50.0f, 0.6f);
    EXPECT_TRUE(car.NOSSound->IsPlaying());
    Run(2.0);
    EXPECT_EQ(car._boostInput(), 0.0f);

    car.fuelTank = 0.01f;
    Run(1.0);
    EXPECT_FALSE(car.engineRunning);
}

TEST_F(CarControllerTest, OnlyTheDriftLayerCountsASlideAsADrift) {
    // Mostly sideways, at atan(25 / 10), about 68 degrees from the nose.
    car.rigid->SetVelocity({25.0f, 0.0f, 10.0f});
    Run(0.1);
    EXPECT_TRUE(car.driftingNow);
    // The slide goes on and its angle stays above 0.2. The layer of the ground is the one thing
    // changed, so it has to be what ends the drift.
    yard.Owner().layer = Layer::kDefault;
    Run(0.1);
    EXPECT_GT(car.driftAngle, 0.2f);
    EXPECT_FALSE(car.driftingNow);
}

TEST_F(CarControllerTest, ACarOnItsRoofStandsUpAfterThreeSeconds) {
    // Upside down with a heading of 40 degrees. After 2.5 s the car still lies there, as righting
    // waits for three, and once up it has to keep that heading.
    car.rigid->Teleport({{0.0f, 1.3f, 0.0f}, Euler(0.0f, 40.0f, 180.0f)});
    Run(2.5);
    EXPECT_TRUE(car.IsOverturned());
    Run(5.0);
    EXPECT_LT(Angle(car.rigid->Rotation(), Euler(0.0f, 40.0f, 0.0f)), 5.0f);
    EXPECT_TRUE(front.IsGrounded());
}

TEST_F(CarControllerTest, ImpactsDentThisCarsOwnMeshUpToALimitAndRepairUndoesIt) {
    const auto shared = std::make_shared<Mesh>();
    // Seventeen vertices in a row across the nose, from x -0.8 to 0.8. Index 8 is the middle one,
    // which is checked below to stay put in the shared mesh.
    for (int i = -8; i <= 8; ++i) shared->vertices.push_back({{0.1f * static_cast<float>(i), 0.3f, 1.95f}});
    shared->parts.emplace_back();
    auto& panel = car.Owner().AddChild("Panel").Add<MeshRenderer>(shared);
    car.deformableMeshFilters = {panel};
    Object::Create("Wall").Add<BoxCollider>(Vec3(50.0f, 4.0f, 1.0f), Vec3(0.0f, 0.0f, 4.0f));
    int impacts = 0;
    // Resting on the yard also raises contacts, so those are left out of the count.
    Car::OnKivoPlayerCollision.Subscribe(&car, [&](Car&, const Collision& hit) { impacts += &hit.other != &yard; });

    const auto deepestDent = [&] {
        float deepest = 0.0f;
        // The mesh is looked up through the panel on each call, because the first dent gives the
        // panel a copy of its own. Starting from zero means that vertices pushed outwards do not
        // count.
        for (const Vertex& vertex : panel.mesh->vertices) deepest = std::max(deepest, 1.95f - vertex.position.z);
        return deepest;
    };
    const auto crashAt = [&](float speed) {
        car.rigid->Teleport({{0.0f, front.radius, 0.0f}});
        car.rigid->SetVelocity({0.0f, 0.0f, speed});
        Run(1.0);
    };
    // Too slow to count: there must be neither an event nor a dent.
    crashAt(4.5f);
    EXPECT_EQ(impacts, 0);
    EXPECT_EQ(deepestDent(), 0.0f);

    // Six hard hits would go deeper if dents simply added up, but the depth has to stop at
    // maximumDamage.
    for (int i = 0; i < 6; ++i) crashAt(30.0f);
    EXPECT_EQ(impacts, 6);
    EXPECT_NEAR(deepestDent(), car.maximumDamage, 0.01f);
    EXPECT_EQ(shared->vertices[8].position.z, 1.95f);
    EXPECT_TRUE(panel.mesh->parts.empty()) << "a dent leaves the parts' boxes and facings wrong";
    EXPECT_EQ(shared->parts.size(), 1u);

    // A request that the car clears itself when done. Vertices move back gradually, so up to 2 mm
    // may remain.
    car.repairNow = true;
    Run(3.0);
    EXPECT_TRUE(car.repaired && !car.repairNow);
    EXPECT_LT(deepestDent(), 0.002f);
}

TEST_F(CarControllerTest, WakingAgainAddsNoSoundsAndOneShotsRemoveThemselves) {
    const auto sources = [&] { return car.Owner().FindAllInChildren<AudioSource>().size(); };
    const std::size_t atFirst = sources();
    car.AwakeGarage();
    car.AwakeGarage();
    // Plays a sound through a source of its own, the one extra counted here, which has to be gone
    // three seconds later together with its object in the container.
    car.GearShiftUp();
    EXPECT_EQ(sources(), atFirst + 1);
    Run(3.0);
    EXPECT_EQ(sources(), atFirst);
    EXPECT_EQ(car.Owner().FindChild(Kivo_CreateAudioSource::kContainerName)->Children().size(), atFirst);
}

TEST_F(CarControllerTest, TheLastCarSpawnedRegistersAndTakesItsStoredValues) {
    // Stored before the spawn, because the car reads its values while it is being set up.
    Prefs::SetFloat("Car_RearCamber", 3.0f);
    Car& second = TestCar{.position = {5.0f, 0.0f, 0.0f}}.Spawn();
    EXPECT_EQ(Kivo_SceneManager::Instance().activePlayerVehicle, &second);
    EXPECT_EQ(second.RearRightWheelCollider->camber, 3.0f);

    // A car driven from outside no longer counts as the player's, so within a frame the first car
    // has to be the active one again.
    second.externalController = true;
    Frames(1);
    EXPECT_EQ(Kivo_SceneManager::Instance().activePlayerVehicle, &car);
}

TEST_F(CarControllerTest, EachWheelTakesItsOwnGroundEvenAtATerrainsEdge) {
    // One cell, mostly grass with a little gravel. The car's left wheels stand on it, and its right ones on sand.
    auto data =
        std::make_shared<TerrainData>(TerrainData{{10.0f, 10.0f}, 2, 2, {0, 0, 0, 0}, 1, 1, {0.9f, 0.0f, 0.1f}});
    Object& terrain = Object::Create("Terrain");
    // The terrain covers x 20 to 30, and the car is parked at x 30, astride its edge. Raising it
    // by 0.01 lets the left wheels touch it and not the yard underneath.
    terrain.SetPosition({20.0f, 0.01f, -5.0f});
    terrain.Add<TerrainCollider>(data).SetMaterial(Surface::kPaintedTerrain);
    yard.SetMaterial(Surface::kSand);
    Car& parked = TestCar{.position = {30.0f, 0.0f, 0.0f}}.Spawn();
    Run(0.2);

    const auto groundOf = [](const Ref<Kivo_WheelCollider>& wheel) {
        return Kivo_GroundMaterials::Instance().frictions.at(wheel->GetGroundMaterialIndex()).groundMaterial;
    };
    // The larger share does not decide: 0.1 of gravel wins over 0.9 of grass.
    EXPECT_EQ(groundOf(parked.FrontLeftWheelCollider), &Surface::kGravel);
    EXPECT_EQ(groundOf(parked.FrontRightWheelCollider), &Surface::kSand);
    // No frame runs after the move, so the wheel still holds its contact with the terrain while
    // its position is outside the 10 by 10 area. The lookup has to cope with a point beyond the
    // table's edge.
    parked.Owner().SetPosition({45.0f, 0.3f, 9.0f});
    EXPECT_EQ(groundOf(parked.FrontLeftWheelCollider), &Surface::kGravel) << "the last contact was on the terrain";
}

TEST_F(CarControllerTest, WheelModelsSitOnTheGroundAndAWheelWithoutOneStops) {
    car.steerInput = 1.0f;
    // A wheel without a model has to switch itself off instead of reaching for the missing object.
    car.RearLeftWheelCollider->wheelModel = nullptr;
    Run(1.0);
    Graphics::BeforeDraw.Raise();  // The models move for frames that are drawn.
    const Object& model = *car.FrontRightWheelTransform;
    EXPECT_NEAR(model.Position().y, front.radius, 0.005f);
    EXPECT_NEAR(SignedAngle(car.Owner().Right(), model.Right(), kUp), car.orgSteerAngle, 0.5f);
    EXPECT_FALSE(car.RearLeftWheelCollider->IsEnabled());
}

using TyreEffectsTest = HubTest;

TEST_F(TyreEffectsTest, ASlideMarksSquealsAndSmokesUntilSmokeIsSwitchedOff) {
    AddYard();
    Car& car = TestCar{.setup = Enums::Setup::Drift}.Spawn();
    const auto& smoke = *car.RearRightWheelCollider->Owner().FindInChildren<ParticleSystem>();
    const auto& squeal = car.Owner().FindChild("Skid Sound AudioSource")->Get<AudioSource>();
    car.gasInput = 1.0f;
    Run(6.0);
    EXPECT_FALSE(smoke.emitting || squeal.IsPlaying());

    const GroundMarks& marks = *Kivo_SkidmarksManager::FindOrCreate()->skidmark;
    // Taken after the launch, which may have left marks of its own, so that the slide's marks are
    // counted alone.
    const int launchMarks = marks.Count();
    car.steerInput = 1.0f;
    Run(2.0);
    EXPECT_TRUE(smoke.emitting && squeal.IsPlaying());
    EXPECT_GT(squeal.volume, 0.2f);
    EXPECT_GT(marks.Count(), launchMarks + 50);

    // The steering and throttle stay as they were, so the setting has to stop smoke that is
    // already flowing.
    Hub().GameSettings.SmokeCount = 0;
    Run(0.1);
    EXPECT_FALSE(smoke.emitting);
}

}  // namespace
}  // namespace kv
