/*
 * Records a short drive, plays it back and checks that the car or obstacle ends where it did the
 * first time. Several recorders are covered: the car recorder with its keys and button, zones that
 * loop a replay under their own cameras, ghosts kept in a file, ghosts made of track states, and
 * obstacles. The fixture supplies a yard, a car that has come to rest and the scene's recorder
 * bound to that car. Recording has to be closed before playback, and most tests then check that
 * the car is handed back to the player.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "playtest/test_car.h"
#include "race/ghosts/input_recorder.h"
#include "race/ghosts/track_ghost.h"
#include "race/replay/gif_zone.h"
#include "race/replay/light_obstacle_recorder.h"
#include "race/zones/obstacles.h"
#include "support/hub_test.h"
#include "vehicles/physics/kivo.h"
#include "vehicles/physics/kivo_scene_manager.h"
#include "vehicles/physics/legacy/kivo_ui_dashboard_button.h"

namespace kv {
namespace {

using Mode = Kivo_Recorder::Mode;

class ReplayTest : public HubTest {
protected:
    ReplayTest() {
        std::filesystem::current_path(DataFolder());  // Where the ghost files go.
        AddYard();
        // The recorder belongs to the scene manager and works on the car it is given here.
        recorder.carController = car;
        Run(0.5);
    }
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    ~ReplayTest() override { std::filesystem::current_path(workingFolder); }

    /// Three seconds, through a bend and a gear change. Gives the place where they end.
    Vec3 DriveABend() {
        HoldKeys({"Up"});
        Run(2.0);
        HoldKeys({"Up", "Right"});
        Run(1.0);
        // The brake is still held when this returns, so a replay that follows has to win over a
        // key the player is pressing.
        HoldKeys({"Down"});
        return car.rigid->Position();
    }

    float DistanceTo(Vec3 place) const { return glm::distance(car.rigid->Position(), place); }

    // Members are initialised before the constructor's body runs and in this order, so the folder
    // is noted before it is changed, and the manager exists before the car is taken from it.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    VehicleManager& manager = TestCar().SpawnForPlayer();
    Kivo_CarControllerV3& car = *manager.vehicle;
    Kivo_Recorder& recorder = *Kivo_SceneManager::Instance().recorder;
};

TEST_F(ReplayTest, ARecordedDriveIsReplayedToTheSamePlaceWhateverThePlayerPresses) {
    // Recording begins through the button and ends through the direct call, so both must act on
    // the same recorder.
    Object::Create("Record button").Add<Kivo_UIDashboardButton>().OnClicked();
    const Vec3 end = DriveABend();
    Kivo::StartStopRecord();
    ASSERT_GT(glm::length(end), 20.0f);
    EXPECT_EQ(recorder.recorded->recordName, "0_Car");
    EXPECT_NEAR(recorder.Duration, 3.0f, 0.03f);
    // Lets the car move on from the end of the recording, so that the replay has to bring it back
    // to the start by itself.
    Run(2.0);

    Kivo::StartStopReplay(0);
    EXPECT_LT(DistanceTo({}), 1.0f);
    EXPECT_TRUE(car.externalController);
    Run(3.0);
    EXPECT_LT(DistanceTo(end), 0.5f);
    // Just past the three recorded seconds, where the replay has to end and release the car.
    Run(0.1);
    EXPECT_EQ(Kivo_SceneManager::Instance().recordMode, Mode::Neutral);
    EXPECT_FALSE(car.externalController);
}

TEST_F(ReplayTest, AZoneLoopsItsReplayAndFollowsTheCarUntilItIsStopped) {
    recorder.Record();
    DriveABend();
    auto& zone = Object::Create("Zone").Add<GifZone>();
    zone.rec = {recorder};
    // The recorder was started directly and not by the zone, so the zone is told by hand that
    // there is a recording to stop.
    zone.isRecording = true;
    zone.StopRecord();
    Object& lens = zone.Owner().AddChild("Camera", {10.0f, 3.0f, 0.0f});
    zone.cams = {{.cam = lens.Add<Camera>(), .followTarget = true}};

    zone.LoopReplay();
    Run(3.0);  // With no camera chosen,
    zone.NextCam(true);
    Run(3.2);  // and with no target.
    EXPECT_EQ(recorder.mode, Mode::Play);
    // After 6.2 seconds a loop of three has begun its third round 0.2 seconds ago, so the car is
    // near the start again.
    EXPECT_LT(DistanceTo({}), 2.0f);

    zone.target = car.Owner();
    Run(2.0);
    EXPECT_LT(Angle(lens.Forward(), car.Owner().Position() - lens.Position()), 1.0f);
    // There is no second camera and no wrapping round, so the zone is left without one; the frames
    // after it must cope with that.
    EXPECT_FALSE(zone.NextCam(false));
    Frames(2);
    zone.Stop();
    EXPECT_FALSE(car.externalController);
}

TEST_F(ReplayTest, ARecorderWithoutACarSavesAndPlaysNothing) {
    recorder.carController = nullptr;
    recorder.Record();
    Run(0.1);
    // The second call would end and save the recording, but without a car there is nothing to
    // keep.
    recorder.Record();
    recorder.Play(std::make_shared<Kivo_Recorder::Recorded>());
    EXPECT_TRUE(Kivo_Records::Instance().records.empty());
    EXPECT_EQ(recorder.mode, Mode::Neutral);
}

TEST_F(ReplayTest, AZoneStepsThroughItsCamerasAndPutsItsObstaclesBack) {
    auto& zone = Object::Create("Zone").Add<GifZone>();
    for (int i = 0; i < 3; ++i) zone.cams.push_back({zone.Owner().AddChild("Camera").Add<Camera>()});
    // One digit for each camera in order, so "010" means that only the middle one is on.
    const auto shown = [&zone] {
        std::string lit;
        for (const auto& shot : zone.cams) lit += shot.cam->IsEnabled() ? '1' : '0';
        return lit;
    };
    // The argument allows wrapping round. From no camera the first step takes camera 0, the second
    // camera 1.
    EXPECT_TRUE(zone.NextCam(true) && zone.NextCam(false));
    EXPECT_EQ(shown(), "010");
    // The first step goes back to camera 0 and the second runs off the front, which turns all of
    // them off. With wrapping allowed, the next step comes in at the last camera.
    EXPECT_FALSE(zone.PrevCam(false) && zone.PrevCam(false));
    EXPECT_EQ(shown(), "000");
    EXPECT_TRUE(zone.PrevCam(true));
    EXPECT_EQ(shown(), "001");

    Object& cone = zone.Owner().AddChild("Cone", {20.0f, 0.5f, 0.0f});
    cone.Add<BoxCollider>();
    auto& body = cone.Add<RigidBody>();
    auto& obstacle = cone.Add<DynamicObstacle>();
    // The same obstacle is accepted twice but gets a single recorder.
    EXPECT_TRUE(zone.CheckObstacle(&obstacle) && zone.CheckObstacle(&obstacle));
    EXPECT_EQ(zone.obstacleRecorders.size(), 1u);
    body.SetVelocity({10.0f, 5.0f, 0.0f});
    Run(0.5);
    ASSERT_GT(body.Position().x, 22.0f);
    zone.AllObstaclesOnStart();
    // Exact, because the obstacle is set back to its stored place and not moved towards it; its
    // speed has to go too, or it would fly off again.
    EXPECT_EQ(body.Position().x, 20.0f);
    EXPECT_EQ(body.Speed(), 0.0f);
}

TEST_F(ReplayTest, AGhostRunsFromItsFile) {
    auto& source = car.Owner().Add<InputRecorder>();
    source.record = true;
    DriveABend();
    source.record = false;
    ASSERT_TRUE(InputRecorder::SaveData(source.Inputs2));

    Kivo_CarControllerV3& other = TestCar{.position = {-50.0f, 0.0f, 0.0f}}.Spawn();
    auto& ghost = other.Owner().Add<InputRecorder>();
    // The second car gets its frames from the file alone, as its own recorder holds none.
    ghost.Load = ghost.play = true;
    Run(2.9);
    EXPECT_TRUE(ghost.play);
    Run(0.3);
    EXPECT_FALSE(ghost.play);
    const GhostFrame& last = source.Inputs2.back();
    // The frames hold places in the world, so the ghost ends where the first car did and not 50
    // metres to the side.
    EXPECT_LT(glm::distance(other.chassis->Position(), last.pos), 0.001f);
    EXPECT_LT(Angle(other.chassis->Rotation(), last.rot), 0.1f);
    EXPECT_LT(glm::distance(WheelModelsOf(other)[3]->Position(), last.wheelsPos[3]), 0.001f);
}

TEST_F(ReplayTest, ADamagedGhostFileMeansNoGhost) {
    std::vector<GhostFrame> frames(2);
    const std::string good = GhostFile::Encode(InputRecorder::SaveNewGhost(frames));
    // This frame stays infinite to the end of the test, so the file saved further down is a
    // damaged one as well.
    frames[1].pos.y = kInfinity;
    const std::string notFinite = GhostFile::Encode(InputRecorder::SaveNewGhost(frames));
    // Claims far more frames than the text holds, so the count must be checked against the length.
    const std::string hugeCount = std::string(good).replace(8, 4, "\xff\xff\xff\xff");
    ASSERT_TRUE(GhostFile::Decode(good));
    for (const std::string& bad :
         {std::string(), good.substr(0, good.size() - 1), good + '0', "X" + good.substr(1), hugeCount, notFinite}) {
        EXPECT_FALSE(GhostFile::Decode(bad));
    }
    // A name with a separator or a step upwards could leave the ghost folder and gets no path.
    for (const char* name : {"a/b", "a\\b", ".."}) EXPECT_FALSE(GhostFile::PathFor(name));

    ASSERT_TRUE(InputRecorder::SaveData(frames));
    car.Owner().Add<InputRecorder>().Load = true;
    Frames(2);
    // A car whose ghost cannot be loaded stays an ordinary one: enabled and moved by physics.
    EXPECT_TRUE(car.IsEnabled());
    EXPECT_FALSE(car.rigid->IsKinematic());
}

TEST_F(ReplayTest, ATrackGhostTakesTheCarAlongItsStatesAndThenLetsGo) {
    auto& ghosts = car.Owner().Add<TrackGhostManager>();
    ghosts.vehicleManager = manager;
    ghosts.ghost = std::make_shared<TrackGhost>();
    ghosts.ghost->Init(car);
    ghosts.recording = true;
    const Vec3 end = DriveABend();
    ghosts.recording = false;
    // Closes the recording with its length of three seconds, which the replay needs before it
    // starts.
    ghosts.ghost->FinishRecord(3.0f);

    ghosts.StartReplay();
    EXPECT_LT(DistanceTo({}), 1.0f);
    ghosts.replaying = true;
    Run(3.1);
    EXPECT_LT(DistanceTo(end), 1.5f);
    // Equal to the number of states once the last one has been used.
    EXPECT_EQ(ghosts.currentState, static_cast<int>(ghosts.ghost->states.size()));
}

TEST_F(ReplayTest, TheKeysRecordAndReplayAndThePosesCanBeForced) {
    // The key is down for exactly one frame, so that it counts as one press.
    const auto press = [this](std::string_view key) {
        Input::FeedKey(key, true);
        Frames(1);
        Input::FeedKey(key, false);
    };
    press("R");
    const Vec3 end = DriveABend();
    press("R");
    ASSERT_TRUE(recorder.recorded);
    press("P");
    ASSERT_EQ(recorder.mode, Mode::Play);

    // Keeps the number of entries and empties each, so the routine still finds one for every
    // frame.
    recorder.recorded->rigids.assign(recorder.recorded->rigids.size(), {});  // Only the poses can move it now.
    recorder.StartRoutine(recorder.Repos());
    ASSERT_TRUE(Sim().RunUntil([this] { return recorder.mode == Mode::Neutral; }, 4.0));
    EXPECT_LT(DistanceTo(end), 1.0f);
    EXPECT_FALSE(car.externalController);
}

TEST_F(ReplayTest, ASmoothZoneCameraLagsAndThenCatchesUpInEitherWay) {
    auto& zone = Object::Create("Zone").Add<GifZone>();
    Object& lens = zone.Owner().AddChild("Camera", {10.0f, 0.0f, 0.0f});
    // The camera stands on the zone's right and the zone itself is the target, so it has to turn
    // to -kRight, 90 degrees from where it starts.
    zone.cams = {{.cam = lens.Add<Camera>(), .followTarget = true, .smoothFollow = true, .smoothFollowSpeed = 5.0f}};
    zone.target = zone.Owner();
    zone.LoopReplay();
    zone.NextCam(true);
    for (const bool useLerp : {true, false}) {
        zone.useLerp = useLerp;
        lens.SetRotation({});
        Run(0.1);
        // After a tenth of a second between 48 and 88 degrees must be left: the turn has begun,
        // has not jumped to its end, and has not gone the long way, which would take it past 90.
        EXPECT_NEAR(Angle(lens.Forward(), -kRight), 68.0f, 20.0f) << "the short way round";
        Run(3.0);
        EXPECT_LT(Angle(lens.Forward(), -kRight), 0.5f);
    }
}

TEST_F(ReplayTest, AnObstacleFliesAgainAsRecordedAndIsThenPutBack) {
    Object& cone = Object::Create("Cone");
    cone.SetPosition({20.0f, 0.5f, 0.0f});
    cone.Add<BoxCollider>();
    auto& body = cone.Add<RigidBody>();
    auto& flight = cone.Add<LightObstacleRecorder>();
    flight.record = true;
    body.SetVelocity({10.0f, 8.0f, 0.0f});
    Run(1.0);
    const Vec3 end = body.Position();
    flight.Stop();
    flight.Play();

    flight.StartRoutine(flight.Revel());
    // Just before the end of the one recorded second the obstacle is near its last place; 0.2
    // seconds later the flight is over and it is back at x = 20.
    Run(0.95);
    EXPECT_LT(glm::distance(body.Position(), end), 1.0f);
    Run(0.2);
    EXPECT_NEAR(body.Position().x, 20.0f, 0.01f);
}

TEST_F(ReplayTest, ListedInputsDriveACarAndItsFramesPlayAgain) {
    Kivo_CarControllerV3& other = TestCar{.position = {-50.0f, 0.0f, 0.0f}}.Spawn();
    auto& ghost = other.Owner().Add<InputRecorder>();
    Run(0.5);
    ghost.Inputs.assign(100, {.gasInput = 1.0f, .steerInput = 0.5f});
    // Records while it plays, so driving by the listed inputs also fills the frames that the
    // second half needs.
    ghost.record = ghost.play = true;
    ghost.StartRoutine(ghost.Replay());
    // A hundred inputs are used up within this time, at about fifty a second.
    Run(2.1);
    EXPECT_FALSE(ghost.play);
    EXPECT_GT(other.rigid->Position().x, -48.0f);

    ghost.record = false;
    ghost.play = true;
    // The frames set the car's pose themselves, so physics must not push it as well.
    other.rigid->SetKinematic(true);
    ghost.StartRoutine(ghost.Replay2());
    Frames(2);
    // The first frames bring the car back to where the drive began, before the rest take it to the
    // last recorded place.
    EXPECT_NEAR(other.chassis->Position().x, -50.0f, 0.1f);
    Run(2.2);
    EXPECT_FALSE(ghost.play);
    EXPECT_LT(glm::distance(other.chassis->Position(), ghost.Inputs2.back().pos), 0.001f);
}

}  // namespace
}  // namespace kv
