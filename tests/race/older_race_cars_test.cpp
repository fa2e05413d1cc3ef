/*
 * Exercises the older car and its manager: the boss beside a duel, police chases, laps, damage,
 * fouls, ghosts and camera effects. Some tests run on real tracks, the others on a yard 1000 m up,
 * where the track is out of reach. There StartOnYard comes first, SpawnOlderCar adds a car, and
 * StartRace sets it racing before Visit or Crash moves it. Results are read from the car, from the
 * race or from the outcomes that the fixture collects.
 */
#include "content/cars/legacy/older_cars.h"
#include "content/scenes/track_scene.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/containers.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "playtest/test_car.h"
#include "race/legacy/car_game_manager.h"
#include "race/legacy/police_spawner.h"
#include "race/replay/gif_zone.h"
#include "support/race_test.h"
#include "vehicles/ai/legacy/kivo_ai_waypoints_container.h"
#include "vehicles/physics/kivo_camera.h"
#include "world/cameras/cam_follow.h"

namespace kv {
namespace {

/// A real race, with an empty yard high above its track.
class OlderRaceCarsTest : public RaceTest {
protected:
    static inline const Vec3 kYard{0.0f, 1000.0f, 0.0f};

    void StartOnYard(GameModes mode) {
        Load("Airfield.half", GameModes::Drag);
        Start();
        // The race itself was loaded as a drag race; only the session's mode changes, and only
        // after the start. SpawnOlderCar copies that mode, so it must be set before a car is made.
        Session().GameMode = mode;
        Object& yard = AddYard().Owner();
        yard.SetPosition(kYard);
    }

    static CarGameManager& SpawnOlderCar(Vec3 onYard = {}) {
        auto& car = Object::Instantiate("Older", nullptr, [onYard](Object& made) {
                        BuildOlderRaceCar(made, OldVehicleName::Pipit);
                        made.SetPosition(kYard + onYard + kUp * 0.35f);
                    }).Get<CarGameManager>();
        // The tag and the mode are in place before Setup runs, and the race is handed over last.
        car.Owner().tag = Tag::kPlayer;
        car.GameMode = Session().GameMode;
        car.Setup(false);
        car.SetLM(Race());
        return car;
    }

    static Object& Marker(Vec3 onYard, Object* parent = nullptr) {
        Object& marker = parent ? parent->AddChild("Marker") : Object::Create("Marker");
        marker.SetPosition(kYard + onYard);
        return marker;
    }

    void Visit(const CarGameManager& car, const Object& place) {
        car.carController->rigid->Teleport({place.Position() + kUp * 0.35f, {}});
        // A teleport alone reports no contact; the frames let the physics step notice the trigger
        // at the new place.
        Frames(4);
    }

    /// Throws the car at a wall of that layer, and lets it settle.
    void Crash(const CarGameManager& car, int layer, float speed) {
        // The wall's centre is only 3.5 m ahead, so the car hits it at nearly the speed given.
        Object& wall = Marker({0.0f, 1.0f, 3.5f});
        wall.layer = layer;
        wall.Add<BoxCollider>(Vec3(10.0f, 2.0f, 1.0f));
        car.carController->rigid->Teleport({kYard + kUp * 0.35f, {}});
        car.carController->rigid->SetVelocity(kForward * speed);
        Run(1.0);
        // The wall goes away at once, so the next crash meets only its own wall and layer.
        wall.Destroy();
    }
};

TEST_F(OlderRaceCarsTest, TheBossOfAChampionshipDuelStandsClearOfBothCarsAndNeverMoves) {
    Hub().enemy = BuildBossCar;
    for (const auto* level : {"Vuzoz_Map.valley", "Vuzoz_Map.summit", "Coast.cliffs", "Forest.maple"}) {
        StartSandboxRace(level, GameModes::Duel, CurrentCar());
        // StartSandboxRace fills the session and AwaitPrepareScreen brings the race up from it, so
        // overrides belong between the two.
        Session().modeType = GameSessionSettings::ModeType::Career;
        Session().Boss = true;
        AwaitPrepareScreen();
        const auto* boss = Scenes::Find<CarGameManager>();
        ASSERT_NE(boss, nullptr);
        // The boss has its own place id; the distance to that spawn place shows later whether it
        // has stayed there.
        const Vec3 place = Race().sceneObjects->GetSpawnPosition(boss->carPositionId);
        const auto gapTo = [boss](Vec3 point) { return glm::distance(boss->Owner().Position(), point); };
        for (const auto& car : Mode().RaceCars) EXPECT_GT(gapTo(car->Owner().Position()), 6.0f) << level;
        Start();
        Run(3.0);
        EXPECT_LT(gapTo(place), 8.0f) << level;
        EXPECT_LT(boss->carController->speed, 0.5f) << level;
    }
}

TEST_F(OlderRaceCarsTest, AChaseFindsItsSpawnerAndAFreeRunHidesTheReplayZones) {
    Ref<GifZone> zone;
    // The scene is registered again with a spawner and a replay zone added. The builder runs on
    // each load and stores the new zone in the local reference, so the checks below look at the
    // zone of the current race.
    Scenes::Register("Coast", [&zone] {
        BuildTrackScene("Coast");
        Object::Create("Police").Add<PoliceSpawner>();
        zone = Object::Create("Zone").Add<GifZone>();
        Scenes::Find<SceneObjects>()->gifZones = {zone};
    });
    for (const GameModes mode : {GameModes::Chase, GameModes::Free}) {
        StartSandboxRace("Coast.cliffs", GameModes::Time, CurrentCar());
        Session().GameMode = mode;
        AwaitPrepareScreen();
        EXPECT_EQ(static_cast<bool>(Race().sceneObjects->policeSpawner), mode == GameModes::Chase);
        EXPECT_EQ(zone->Owner().IsActive(), mode == GameModes::Chase);
    }
}

TEST_F(OlderRaceCarsTest, TheFinishGivesEachReplayZoneTheRaceCamera) {
    Load("Vuzoz_Map.valley", GameModes::Time);
    auto& zone = Object::Create("Zone").Add<GifZone>();
    Race().sceneObjects->gifZones = {zone};
    Start();
    // The finish is reported directly, so no lap has to be driven to reach the step that fills the
    // zone's cameras.
    Race().CarIsFinished(Car().carId);
    ASSERT_EQ(zone.cams.size(), 1u);
    EXPECT_EQ(zone.cams[0].cam, Race().sceneObjects->cam->thisCam);
}

TEST_F(OlderRaceCarsTest, PoliceSpawnOutOfSightAndChaseUntilTheChaseEnds) {
    StartOnYard(GameModes::Chase);
    Car().vehicle->rigid->Teleport({kYard + kUp * 0.35f, {}});
    // The player's car stands still on the yard, so the police have a fixed place to reach.
    Car().vehicle->canControl = false;
    auto& spawner = Object::Create("Police").Add<PoliceSpawner>();
    // Ending a chase that never began must do nothing and must not block the spawning below.
    spawner.FinishChase();
    spawner.PoliceCar = BuildPoliceCar;
    spawner.spawPos = {Marker({50.0f, 0.0f, 0.0f}), Marker({30.0f, 0.5f, 90.0f})};

    spawner.StartSpawning(2, 3.0f, Marker({}), nullptr, 0, Race());
    ASSERT_EQ(spawner.policeCars.size(), 1u);
    const CarGameManager& first = *spawner.policeCars[0];
    // The first car comes at once, at the second marker about 95 m away and not at the one 50 m to
    // the side. The second car joins while the first is driving.
    EXPECT_EQ(first.Owner().Position(), spawner.spawPos[1]->Position());
    EXPECT_EQ(first.Owner().tag, Tag::kBot);
    EXPECT_TRUE(Sim().RunUntil([&] { return glm::distance(first.Owner().Position(), kYard) < 6.0f; }, 20.0));
    EXPECT_EQ(spawner.policeCars.size(), 2u);

    spawner.FinishChase();
    // The cars stay in the list when the chase ends, but they must roll to a stop.
    Run(12.0);
    for (const auto& car : spawner.policeCars) EXPECT_LT(car->carController->speed, 1.0f);
}

TEST_F(OlderRaceCarsTest, ALapCountsOnlyWithMoreThanThreeQuartersOfItsCheckpoints) {
    StartOnYard(GameModes::Circle);
    auto& circuit = Object::Create("Circuit").Add<Kivo_AIWaypointsContainer>();
    Race().sceneObjects->waypoints = {circuit};
    for (const float x : {20.0f, 40.0f, 60.0f, 80.0f}) {
        // Checkpoints are children of the circuit, while the finish line stands apart and is known
        // by its tag.
        Marker({x, 0.0f, 0.0f}, &circuit.Owner()).Add<SphereCollider>(3.0f).SetTrigger();
    }
    Object& line = Marker({-20.0f, 0.0f, 0.0f});
    line.tag = Tag::kFinish;
    line.Add<SphereCollider>(3.0f).SetTrigger();

    CarGameManager& car = SpawnOlderCar();
    car.StartRace();
    const auto lapsAfter = [&](int checkpoints) {
        for (int i = 0; i < checkpoints; ++i) Visit(car, *circuit.Owner().Children()[i]);
        Visit(car, line);
        return car.laps;
    };
    EXPECT_EQ(lapsAfter(0), 0);
    // Three of four checkpoints are exactly three quarters, which is not enough; all four count a
    // lap. The count then starts afresh, so one checkpoint after a lap gives no second one.
    EXPECT_EQ(lapsAfter(3), 0);
    EXPECT_EQ(lapsAfter(4), 1);
    EXPECT_EQ(lapsAfter(1), 1);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(lapsAfter(4), 2);
    // The second lap ends the race, which reports one outcome and takes control from the car.
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(car.carController->canControl);
}

TEST_F(OlderRaceCarsTest, HardHitsWearAChasedCarDown) {
    StartOnYard(GameModes::Chase);
    CarGameManager& car = SpawnOlderCar();
    car.StartRace();
    Crash(car, Layer::kChaseHit, 6.0f);
    Crash(car, Layer::kBarrier, 30.0f);
    // The first hit was too soft and the second, though hard, was on a layer that does no damage
    // in a chase.
    EXPECT_EQ(car.VehicleHealth, 100.0f);
    Crash(car, Layer::kChaseHit, 60.0f);
    EXPECT_NEAR(car.VehicleHealth, 40.0f, 3.0f);
    EXPECT_TRUE(car.isRacingNow);
    Crash(car, Layer::kChaseHit, 60.0f);
    // A hit at 60 costs about 60 points, so the second one uses up the remaining 40 and ends the
    // race.
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(OlderRaceCarsTest, ObstaclesAndTheProxyColliderFoulInAGymkhana) {
    StartOnYard(GameModes::Gymkhana);
    CarGameManager& car = SpawnOlderCar();
    car.StartRace();
    Crash(car, Layer::kMediumObstacle, 10.0f);
    EXPECT_EQ(Race().time, -50.0f);

    car.UseObstacleCollider();
    Run(3.0);
    EXPECT_EQ(Race().time, -50.0f) << "the proxy touches neither its car nor the ground";
    Crash(car, Layer::kBarrier, 10.0f);
    // The barrier costs 25 on top of the earlier 50, though it is now the proxy that meets it.
    EXPECT_EQ(Race().time, -75.0f);
}

TEST_F(OlderRaceCarsTest, ATimeRaceBecomesAGhostThatDrivesItAgain) {
    StartOnYard(GameModes::Time);
    CarGameManager& car = SpawnOlderCar();
    // Empty lists must be accepted and leave the car fit for the next Configure.
    car.Configure({}, {});
    // The first number picks body 1 and the last picks wheel model 2. No hood has index 99, so
    // none may be shown.
    car.Configure(std::array{1, 99, 0, 0, 2}, {});
    EXPECT_TRUE(car.Bodies[1]->IsActive() && !car.Bodies[0]->IsActive() && car.WheelsM[3].Models[2]->IsActive());
    EXPECT_FALSE(FindIf(car.Hoods, [](const auto& hood) { return hood->IsActive(); }));

    CarGameManager::Ghost record;
    car.saveThisToGhost = true;
    car.OnGhostRecorded.Subscribe(&car, [&record](const CarGameManager::Ghost& made) { record = made; });
    car.StartRace();
    car.carController->gasInput = 1.0f;
    Run(3.0);
    car.FinishRace();
    // The record arrives through the event and not as a result of FinishRace, so time has to pass
    // before it is read.
    Run(2.1);
    ASSERT_NEAR(Count(record.positions), 251, 2);
    const Vec3 end = record.positions.back();
    ASSERT_GT(end.z, 15.0f);

    record.positions.clear();
    // The positions were cleared, so the path driven below can come only from the record's key
    // frames. `end` was copied beforehand for the comparison.
    record.FramekeysToGhost();
    CarGameManager& ghost = SpawnOlderCar({30.0f, 0.0f, 0.0f});
    ghost.MakeCarGhost(record);
    Run(0.5);
    EXPECT_EQ(ghost.Owner().FindInChildren<RigidBody>(), nullptr);
    // The ghost was spawned 30 m to the side, so x near 0 shows that it has taken its place from
    // the record.
    EXPECT_NEAR(ghost.carTransform->Position().x, 0.0f, 0.01f);
    EXPECT_TRUE(ghost.Bodies[1]->IsActive());
    ghost.StartRace();
    Run(5.2);
    EXPECT_LT(glm::distance(ghost.carTransform->Position(), end), 0.01f);
}

TEST_F(OlderRaceCarsTest, ItTakesTheCamerasEarsAndShakesItUnlessItIsABot) {
    StartOnYard(GameModes::Time);
    CarGameManager& car = SpawnOlderCar();
    car.AddAudioListener();
    // The listener in use must now be the one 15 m above the car.
    EXPECT_NEAR(AudioListener::Current()->Owner().Position().y, car.Owner().Position().y + 15.0f, 0.01f);

    car.Shake(30.0f);
    car.isBot = true;
    car.Shake(60.0f);
    // The value 2 comes from the first call; the harder shake is ignored because the car is a bot
    // by then.
    EXPECT_EQ(Race().sceneObjects->camFollow->hitShake, 2.0f);
}

}  // namespace
}  // namespace kv
