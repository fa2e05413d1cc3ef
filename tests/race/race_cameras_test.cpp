/*
 * Puts a car on a track, feeds it keys, touches or direct calls, lets simulated time run and then
 * measures the picture. Most checks read the main camera in one of two ways: where the car lies in
 * the view, or where the eye lies in the car's own axes. The fixture keeps a component alive
 * across scene changes that marks frames as drawn, since the chase view stays where it is while
 * nothing is drawn. The races are shown either by the car's own camera or by the follow camera,
 * and both can hand the main camera to the overview and get it back. The last test needs no race
 * and flies a camera after a bare target.
 */
#include "engine/base/enum_names.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "playtest/near_plane_watch.h"
#include "support/race_test.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_camera_mounts.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "world/cameras/cam_follow.h"
#include "world/cameras/legacy/copter_cam.h"
#include "world/cameras/overview_camera.h"
#include "world/track_course.h"

namespace kv {
namespace {

using View = Kivo_Camera::CameraMode;

/// Has every frame count as one that is drawn, as in the game, where a view is placed for each frame. The drawing
/// itself, which nothing here looks at, is left out.
class Seen final : public Component {
public:
    // When false, the component leaves the flag alone instead of forcing it to false, so a frame
    // that is drawn for real still counts as drawn.
    bool drawn = true;

private:
    void OnFrame() override {
        if (drawn) Graphics::SetFrameDrawn(true);
    }
};

class RaceCameras : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        Object& viewer = Object::Create("Viewer");
        // The tests load their track after SetUp, so the object has to outlive that scene change
        // for `seen` to stay valid.
        viewer.KeepAcrossScenes();
        seen = &viewer.Add<Seen>();
    }

    static Kivo_Camera& CarCamera() { return *Race().sceneObjects->cam; }
    static CamFollow& Follow() { return *Race().sceneObjects->camFollow; }
    static Object& Eye() { return Camera::Main()->Owner(); }
    // In the car's axes x is to its right and z ahead, so a chase view has a negative z wherever
    // the car stands and however it is turned.
    static Vec3 EyeFromCar() { return Car().Owner().PointToLocal(Eye().Position()); }
    // Viewport coordinates: x and y run from 0 to 1 across the picture with 0.5 in the middle, and
    // z is positive in front of the camera.
    static Vec3 CarInView() { return Camera::Main()->WorldToViewport(Car().Owner().Position()); }

    // The view number goes into the settings before the load, so that it is there when the race's
    // cameras are set up. The tests use 0 for the chase view, 1 for the hood and 2 for the top
    // view.
    void StartTimeRace(int camType = 0) {
        Hub().GameSettings.CamType = camType;
        Load("Vuzoz_Map.valley", GameModes::Time);
        Start();
    }

    Seen* seen = nullptr;

    // Press, move and release are all fed before a frame runs, so the whole movement arrives at
    // once. The three seconds afterwards let an eased view come to rest.
    void Drag(Vec2 by) {
        const Vec2 from(640.0f, 360.0f);
        Input::FeedTouchDown(1, from);
        Input::FeedTouchMove(1, from + by);
        Input::FeedTouchUp(1, from + by);
        Run(3.0);
    }
};

TEST_F(RaceCameras, ChaseViewHoldsTheCarSteadyAndLowWhileItWidens) {
    StartTimeRace();
    const float fieldAtRest = Camera::Main()->fieldOfView;
    Input::FeedKey(Keys::kUp, true);
    // Taken before the first driven frame, so the step into motion is held to the jitter limit
    // too.
    Vec3 last = CarInView();
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        const Vec3 now = CarInView();
        ASSERT_NEAR(now.x, 0.5f, 0.03f);
        ASSERT_NEAR(now.y, 0.26f, 0.1f);
        // The two bounds above would let the car hop about inside them. This one limits the change
        // between neighbouring frames to 0.006 of the picture.
        ASSERT_LT(glm::distance(Vec2(now), Vec2(last)), 0.006f) << "jitter in frame " << frame;
        last = now;
    }
    // Proves that the field did widen during the 300 frames; a camera with a fixed field would
    // pass the steadiness checks without meeting the hard case.
    EXPECT_GT(Camera::Main()->fieldOfView, fieldAtRest + 10.0f);
}

TEST_F(RaceCameras, ChaseViewWaitsWhileNothingIsDrawnAndCatchesUpForTheNextPicture) {
    StartTimeRace();
    Input::FeedKey(Keys::kUp, true);
    Run(3.0);
    const Vec3 inView = CarInView();
    const float field = Camera::Main()->fieldOfView;

    seen->drawn = false;
    const Object& rig = CarCamera().Owner();
    // `rig` is a reference and follows the camera, while this is a copy of the pose. The
    // comparison is exact because the rig must not be moved at all, not merely by little.
    const Pose left = rig.WorldPose();
    Run(2.0);
    EXPECT_EQ(rig.Position(), left.position);
    EXPECT_EQ(rig.Rotation(), left.rotation);

    // Drawn for real, as the benchmark and the scripted player draw one frame now and then.
    Sim().App().SetDrawing(true);
    // The car has driven on for two seconds, so this single frame has to make up for all of that
    // way.
    Frames(1);
    Sim().App().SetDrawing(false);
    EXPECT_NEAR(CarInView().x, inView.x, 0.03f);
    EXPECT_NEAR(CarInView().y, inView.y, 0.05f);
    EXPECT_GT(Camera::Main()->fieldOfView, field);

    // A screenshot after frames that were not drawn shows the view placed as well.
    Run(2.0);
    (void)Graphics::Screenshot();
    // `drawn` is still false and drawing is off again, so only the screenshot can have placed the
    // view here.
    EXPECT_NEAR(CarInView().x, inView.x, 0.03f);
    EXPECT_NEAR(CarInView().y, inView.y, 0.05f);
}

TEST_F(RaceCameras, ChaseViewSwingsRoundInReverseAndKeepsBeforeAWall) {
    StartTimeRace();
    Object& wall = Object::Create("Wall");
    wall.SetPose({Car().Owner().PointToWorld({0.0f, 0.0f, -4.0f}), Car().Owner().Rotation()});
    wall.Add<BoxCollider>(Vec3(10.0f, 10.0f, 0.2f));
    Frames(5);
    // All of the near plane is in front of the wall, and no more room than that is given up.
    const Camera& lens = *Camera::Main();
    // The wall is 0.2 thick around z = -4, which puts its near face at -3.9 in the car's axes.
    // Adding 3.9 to a corner's z gives the room left: a corner at -3.6 has 0.3 and passes, one at
    // -3.95 has -0.05 and is inside the wall.
    float nearest = kInfinity;
    for (const Vec2& corner : {Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f)}) {
        const Vec3 point = lens.ViewportToWorld(Vec3(corner, lens.nearClip));
        nearest = std::min(nearest, Car().Owner().PointToLocal(point).z + 3.9f);
    }
    EXPECT_GT(nearest, 0.0f);
    EXPECT_LT(nearest, 0.5f);

    // The wall stands right behind the car and would stop it from reversing.
    wall.Destroy();
    Input::FeedKey(Keys::kDown, true);
    Run(2.5);
    // A positive z means that the eye has gone round to the front of the car and sees where it is
    // backing to.
    EXPECT_GT(EyeFromCar().z, 3.0f);
}

TEST_F(RaceCameras, RunningWideThroughTheTightestBendKeepsTheNearPlaneOutOfTheScenery) {
    KeepDrawOnlyVertices(true);  // The watch reads the track's drawn triangles.
    Load("Vuzoz_Map.pass", GameModes::Time);
    // The track puts on its looks, and the boards over its barriers with them, for the first drawn frame.
    Sim().App().SetDrawing(true);
    Frames(1);
    Sim().App().SetDrawing(false);
    Start();

    const Route& route = Scenes::Find<TrackCourse>()->route;
    const NearPlaneWatch& watch = NearPlaneWatch::Start();
    RunWideBefore(route, SharpestBends(route, 1, 0.0f).front());
    Run(2.0);

    // These two counts give the zeros below their meaning: a watch without triangles, or one that
    // ran for a few frames only, would report no contact either.
    EXPECT_GT(watch.trianglesWatched, 0u);
    EXPECT_GT(watch.chaseFrames, 100);
    EXPECT_EQ(watch.colliderFrames, 0);
    EXPECT_EQ(watch.propFrames, 0);
    // Shows that the car really went wide enough to press the view against the barrier; with more
    // room than this the bend would have tested nothing.
    EXPECT_LT(watch.leastRoom, 0.2f) << "the view came up against the barrier";
}

TEST_F(RaceCameras, TopViewKeepsItsHeadingWhenTheCarTurns) {
    StartTimeRace(2);
    // Turns the car on the spot by 90 degrees, so that it points along +x while the view should
    // keep its heading of 0.
    Car().vehicle->rigid->Teleport({Car().Owner().Position(), Euler(0.0f, 90.0f, 0.0f)});
    Run(2.0);
    EXPECT_TRUE(Camera::Main()->orthographic);
    EXPECT_LT(Angle(Eye().Rotation(), Euler(30.0f, 0.0f, 0.0f)), 0.5f);
    // With heading 0 the picture's right is +x, the way the car now points. Looking ahead of it
    // therefore moves the car left of the middle, below 0.5.
    EXPECT_LT(CarInView().x, 0.45f) << "it looks ahead of the car";

    // Started from the orthographic top view on purpose, as that camera is described by a size and
    // not by an angle.
    Follow().OverviewCamera->StartOverviewCamera(*Camera::Main(), *Car().vehicle->COM);
    EXPECT_GT(Camera::Main()->fieldOfView, 30.0f) << "the overview takes no size for an angle";
}

TEST_F(RaceCameras, HoodViewRidesOnTheCarAndOutlivesIt) {
    StartTimeRace(1);
    Input::FeedKey(Keys::kUp, true);
    Run(3.0);
    EXPECT_LT(glm::distance(Eye().Position(), CarCamera().hoodCam->Owner().Position()), 0.05f);

    // Together with the check above this means that the eye follows the mount from outside the
    // car's hierarchy instead of being attached to it.
    EXPECT_FALSE(Eye().IsUnder(Car().Owner())) << "it would be destroyed with the car";
}

TEST_F(RaceCameras, CycleSkipsViewsThatAreOffOrHaveNoMount) {
    StartTimeRace();
    Kivo_Camera& camera = CarCamera();
    Object::Create("Spectator").Add<Kivo_FixedCamera>();
    // Called once the fixed camera exists, so that the new mount can be found; the cinematic test
    // keeps the same order.
    camera.GetTarget();
    // Five changes lead from the chase view round to it again. CINEMATIC is not among them because
    // this test makes no mount for it.
    for (const View view : {View::FPS, View::WHEEL, View::FIXED, View::TOP, View::TPS}) {
        camera.ChangeCamera();
        Frames(2);
        EXPECT_EQ(camera.cameraMode, view);
        if (view == View::FIXED) {
            EXPECT_NEAR(CarInView().x, 0.5f, 0.01f);
        }
    }
    // With every other view off or without a mount, the search has to come round to the chase view
    // and stop there.
    camera.useHoodCameraMode = camera.useWheelCameraMode = camera.useFixedCameraMode = camera.useTopCameraMode = false;
    camera.ChangeCamera();
    EXPECT_EQ(camera.cameraMode, View::TPS);
}

TEST_F(RaceCameras, CinematicViewCirclesTheCar) {
    StartTimeRace();
    auto& crane = Object::Create("Crane").Add<Kivo_CinematicCamera>();
    // The offset puts the eye sqrt(3 * 3 + 4 * 4) = 5 metres from the centre it circles, which is
    // the distance checked below.
    crane.pivot = crane.Owner().AddChild("Pivot", {0.0f, 3.0f, -4.0f});
    CarCamera().GetTarget();
    CarCamera().ChangeCamera(View::CINEMATIC);
    Run(1.0);
    // Measured after a second, when the change of view is over, so the next two seconds hold
    // nothing but the circling: twice the speed in degrees per second.
    const Quat before = Eye().Rotation();
    Run(2.0);
    EXPECT_NEAR(Angle(Eye().Rotation(), before), 2.0f * crane.circleSpeed, 0.5f);
    EXPECT_NEAR(glm::length(EyeFromCar()), 5.0f, 0.1f);
    EXPECT_NEAR(Camera::Main()->fieldOfView, crane.targetFOV, 0.5f);
}

TEST_F(RaceCameras, ChaseViewLooksRoundUntilTheCarDrivesOff) {
    StartTimeRace();
    // Keeps scenery beside the road from pulling the eye closer, which would spoil the sideways
    // distance.
    CarCamera().useOcclusion = false;
    PointerEvent drag;
    // The division undoes the camera's own scaling, so the drag is a quarter turn at whatever
    // speed is set: at 500 the delta is 180, and 180 * 500 / 1000 = 90 degrees.
    drag.delta = {90.0f * 1000.0f / CarCamera().orbitXSpeed, 0.0f};
    CarCamera().OnDrag(drag);
    Run(3.0);
    EXPECT_LT(EyeFromCar().x, -4.0f);
    Input::FeedKey(Keys::kUp, true);
    Run(3.0);
    EXPECT_NEAR(EyeFromCar().x, 0.0f, 0.5f);
}

TEST_F(RaceCameras, OnlyAHardKnockFromTheSideNarrowsTheChaseView) {
    StartTimeRace();
    Collider& hull = *Car().Owner().FindInChildren<Collider>();
    const auto narrowing = [&](Vec3 normal, float speed) {
        const ContactPoint contact{.normal = normal};
        // Levels the target with the present field first, so the difference returned comes from
        // this one collision and not from the knock before it.
        CarCamera().targetFieldOfView = Camera::Main()->fieldOfView;
        CarCamera().Collision({hull, hull, normal * speed, {&contact, 1}});
        return Camera::Main()->fieldOfView - CarCamera().targetFieldOfView;
    };
    // Too soft from the side, then hard but from below as in a landing: neither may touch the
    // field. Directions come from the camera rig's axes.
    EXPECT_EQ(narrowing(CarCamera().Owner().Right(), 4.0f), 0.0f);
    EXPECT_EQ(narrowing(CarCamera().Owner().Up(), 30.0f), 0.0f);
    EXPECT_FLOAT_EQ(narrowing(CarCamera().Owner().Right(), 30.0f), 15.0f);
}

TEST_F(RaceCameras, OverviewTurnsAndZoomsWithinItsLimitsWhilePaused) {
    StartTimeRace();
    // Scaled frame time is now zero, so an orbit eased by it would never reach the limits below.
    Time::SetScale(0.0f);
    Camera& before = *Camera::Main();
    OverviewCamera& overview = *Follow().OverviewCamera;
    overview.StartOverviewCamera(before, *Car().vehicle->COM);
    ASSERT_EQ(Camera::Main(), overview.Camera.Get());

    // Each step overshoots its limits. The second starts from the ends reached by the first and so
    // crosses the whole range, from pitch 55 to 1 and from distance 60 to 5. The wheel takes
    // effect during the seconds that Drag runs.
    for (const auto& [drag, notches, pitch, distance] :
         {std::tuple{-2000.0f, -50.0f, 55.0f, 60.0f}, {2000.0f, 50.0f, 1.0f, 5.0f}}) {
        Input::FeedWheel(notches);
        Drag({0.0f, drag});
        EXPECT_NEAR(EulerAngles(Eye().Rotation()).x, pitch, 0.1f);
        EXPECT_NEAR(glm::distance(Eye().Position(), overview.Target->Position()), distance, 0.1f);
    }

    Input::FeedTouchDown(1, {500.0f, 300.0f});
    Input::FeedTouchDown(2, {700.0f, 300.0f});
    Input::FeedTouchMove(2, {600.0f, 300.0f});
    Frames(3);
    // The fingers go from 200 apart to 100, which doubles the distance of 5 left by the last step.
    // The orbit stores it as a negative number.
    EXPECT_FLOAT_EQ(overview.orbit.targetDistance, -10.0f) << "fingers at half the spread";

    overview.StopOverviewCamera();
    EXPECT_EQ(Camera::Main(), &before);
    EXPECT_NEAR(CarInView().x, 0.5f, 0.01f);
}

TEST_F(RaceCameras, DragViewSlidesBySquaredDistanceAndBlursWithSpeed) {
    Load("Airfield.quarter", GameModes::Drag);
    CamFollow& follow = Follow();
    ASSERT_EQ(Camera::Main(), follow.cam.Get());
    EXPECT_EQ(follow.cam->radialBlur, 0.0f);
    Start();
    EXPECT_EQ(Car().vehicle->currentGear, 0);
    Run(2.0);
    EXPECT_GT(follow.cam->radialBlur, 0.005f);

    // With time stopped the car stays where it is put, so the camera's place depends on the
    // teleport alone.
    Time::SetScale(0.0f);
    // DistanceToFinish holds a squared length, hence the root. Progress is one minus the square of
    // the share still to go: half the way left gives 1 - 0.25 = 0.75. One and a half lengths would
    // give less than zero and is held at 0, and a car past the line counts as 1 although its
    // squared distance is the same 0.25.
    const float length = std::sqrt(follow.DistanceToFinish);
    for (const auto& [left, progress] : {std::pair{1.5f, 0.0f}, {0.5f, 0.75f}, {-0.5f, 1.0f}}) {
        Car().vehicle->rigid->Teleport({follow.finish->Position() - kForward * length * left, Quat()});
        Frames(2);
        const Vec3 expected = Lerp(follow.DragStartPos, follow.DragFinishPos, progress);
        EXPECT_LT(glm::distance(follow.Owner().LocalPosition(), expected), 0.01f) << left;
    }
}

TEST_F(RaceCameras, DragViewHoldsItsStartPoseWithoutAWayToGo) {
    Load("Airfield.quarter", GameModes::Drag);
    Time::SetScale(0.0f);
    CamFollow& follow = Follow();
    Object& finish = *follow.finish;
    for (const bool hasFinish : {true, false}) {
        // A car on the finish leaves a length of zero to divide by, and the second round has no
        // active finish. Both must give the exact start pose; a result that is not a number would
        // fail the comparison.
        finish.SetPosition(Car().Owner().Position());
        finish.SetActive(hasFinish);
        follow.ToggleDragCam(true);
        Frames(2);
        EXPECT_EQ(follow.Owner().LocalPosition(), follow.DragStartPos);
    }
}

TEST_F(RaceCameras, FollowCameraKeepsAMovingCarInEachOfItsViews) {
    using enum CamFollow::CameraType;
    StartTimeRace();
    CamFollow& follow = Follow();
    // The car's own camera shows a Time race, so the follow camera is set up by hand: first the
    // race, then the car, and only then a view.
    follow.AwakeMe(Race());
    follow.StartFollow(Car().Owner(), false);
    Input::FeedKey(Keys::kUp, true);
    follow.ChangeView(Hood, false);
    Run(1.0);
    EXPECT_LT(glm::length(EyeFromCar()), 2.0f);

    const auto expectInView = [](std::string_view view) {
        // This local is the car's place in the picture and hides the fixture's component of the
        // same name.
        const Vec3 seen = CarInView();
        EXPECT_TRUE(seen.z > 0.0f && std::abs(seen.x - 0.5f) < 0.5f && std::abs(seen.y - 0.5f) < 0.5f) << view;
    };
    for (const auto view : {Classic, Reportage, Retro}) {
        follow.ChangeView(view, false);
        Run(1.0);
        EXPECT_EQ(follow.cam->orthographic, view == Retro);
        expectInView(EnumName(view));
    }
    follow.ToggleCinematicCam();
    Run(1.0);
    expectInView("cinematic");
    follow.ChangeView(Hood, false);
    // Asked for while the cinematic camera runs, the hood view ends up as Classic, not as Hood nor
    // as the Retro chosen last.
    EXPECT_EQ(follow.CamType, Classic);
}

TEST_F(RaceCameras, FollowCameraTakesTheOptionsViewAndLendsItToTheOverview) {
    StartTimeRace(2);
    CamFollow& follow = Follow();
    follow.AwakeMe(Race());
    follow.StartFollow(Car().Owner(), false);
    // Reads the number 2 from the options, which here comes out as Classic with the camera at
    // 0.75.
    follow.ChangeCameraType();
    EXPECT_EQ(follow.CamType, CamFollow::CameraType::Classic);
    EXPECT_EQ(Hub().GameSettings.CamHeight, 0.75f);
    follow.SetCameraView2(1.0f);
    EXPECT_EQ(follow.Owner().LocalPosition(), follow.maxRepPos);

    follow.StartOverview();
    EXPECT_EQ(Camera::Main(), follow.OverviewCamera->Camera.Get());
    follow.StopOverview();
    EXPECT_EQ(Camera::Main(), follow.cam.Get());

    follow.ToggleCinematicCam();
    follow.CinematicReplayCameraAtStart();
    EXPECT_NEAR(glm::distance(follow.pivotTransform->Position(), Car().Owner().Position()), 1.1f, 0.2f);
    follow.StartRoutine(follow.CinematicStarter());
    Run(11.0);
    // The height eases from 1.75 to 0.75 and the gap of one metre shrinks to exp(-2) = 0.135,
    // leaving about 0.885. The eleventh second lets the routine run out.
    EXPECT_NEAR(follow.currentCamHeight, 0.75f + std::exp(-2.0f), 0.02f) << "from 1.75, for ten seconds";
}

TEST_F(RaceCameras, PhotoOrbitNeedsACarAndReturnsToWhereItBegan) {
    StartTimeRace();
    CamFollow& follow = Follow();
    follow.AwakeMe(Race());
    // No car has been given yet, so neither this nor the cinematic switch may stop time or leave
    // its flag set.
    follow.GoOrgit();
    follow.ToggleCinematicCam();
    Run(1.5);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(follow.isOrbit || follow.camiscinematic);

    follow.StartFollow(Car().Owner(), false);
    follow.ChangeView(CamFollow::CameraType::Classic, false);
    Run(1.0);
    const Vec3 before = Eye().Position();
    follow.GoOrgit();
    Run(1.2);
    Drag({900.0f, 0.0f});
    EXPECT_LT(EyeFromCar().x, -5.0f) << "a quarter turn round the car";
    follow.GoBackFromOrbit();
    Run(1.2);
    EXPECT_LT(glm::distance(Eye().Position(), before), 0.01f);
    // The way back is made with time stopped and does not start it again.
    EXPECT_EQ(Time::Scale(), 0.0f);
}

TEST_F(RaceCameras, SlowMotionZoneEndsByItselfAndRestoresWhatItChanged) {
    Load("Airfield.half", GameModes::Drag);
    CamFollow& follow = Follow();
    auto& overlay = Object::Create("Overlay").Add<Image>(kClear);
    const float zoomTime = follow.camZoomSpeed;
    // Entered twice on purpose: if the second entry kept the already slowed values as the ones to
    // restore, the scale and zoom checks at the end would fail.
    for (int entry = 0; entry < 2; ++entry) follow.ChangeSlomoState(0.2f, 0.25f, true, true, overlay);
    Run(4.0);
    EXPECT_NEAR(Time::Scale(), 0.25f, 0.02f);
    EXPECT_NEAR(overlay.color.a, 0.75f, 0.02f);
    // No call ends the zone; its own timer has to.
    Run(6.0);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(follow.camZoomSpeed, zoomTime);
    EXPECT_FALSE(overlay.IsEnabled());
}

TEST_F(HubTest, FlyingCameraChasesItsTargetOnlyWhileLive) {
    Object& drone = Object::Create("Drone");
    drone.Add<RigidBody>();
    drone.Add<SphereCollider>();
    auto& copter = drone.Add<CopterCam>();
    copter.target = Object::Create("Target").AddChild("Point", {50.0f, 0.0f, 0.0f});
    copter.movementForce = 100.0f;
    copter.minmaxMagnitude = {0.0f, 5.0f};
    copter.live = false;
    Run(1.0);
    // A second of free fall would be some five metres, so this also shows that the camera does not
    // drop while it is not live.
    EXPECT_LT(glm::length(drone.Position()), 0.01f);
    copter.live = true;
    Run(10.0);
    EXPECT_NEAR(drone.Position().x, 50.0f, 5.0f);
}

}  // namespace
}  // namespace kv
