/*
 * Tries out the older orbit, chase, trick and fly-around cameras, along with billboards and the
 * depth texture setting. The fixture gives the tests a rig with a pivot and a camera ten units
 * behind it, to which each test adds the component it needs. Input is fed as touches, keys or
 * axes, time or frames then pass, and the camera's pose is read back. A pinch takes effect over
 * several frames, so its steps must not be merged.
 */
#include "content/cars/legacy/older_cars.h"
#include "core/settings_events.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "playtest/test_car.h"
#include "race/legacy/car_game_manager.h"
#include "support/hub_test.h"
#include "world/cameras/camera_animator.h"
#include "world/cameras/camera_effects.h"
#include "world/cameras/legacy/camera_helpers.h"
#include "world/cameras/legacy/camera_modes.h"
#include "world/cameras/legacy/orbit_cam.h"
#include "world/cameras/legacy/trick_camera.h"

namespace kv {
namespace {

class OlderCamerasTest : public HubTest {
protected:
    /// Two fingers, whose distance changes within one frame (pixels).
    void Pinch(float from, float to) {
        const Vec2 first(300.0f, 300.0f);
        Input::FeedTouchDown(1, first);
        Input::FeedTouchDown(2, first + Vec2(from, 0.0f));
        // Both fingers must be registered at their first distance before one moves, or there would
        // be no change to measure.
        Frames(2);
        Input::FeedTouchMove(2, first + Vec2(to, 0.0f));
        Frames(2);
        Input::FeedTouchUp(1, first);
        Input::FeedTouchUp(2, first + Vec2(to, 0.0f));
        // Lets the lifted fingers be noticed, so the next pinch starts from nothing.
        Frames(2);
    }

    Object& rig = Object::Create("Rig");
    Object& pivot = rig.AddChild("Pivot");
    Object& eye = pivot.AddChild("Camera", {0.0f, 0.0f, -10.0f});
    Camera& camera = eye.Add<Camera>();
};

TEST_F(OlderCamerasTest, TheOrbitTurnsByDragsInsideItsZoneAndZoomsWithinItsLimits) {
    auto& orbit = eye.Add<OrbitCam>();
    orbit.cam = camera;
    // Never handed to the orbit, which still hides it on leaving, as the last check of this test
    // shows.
    const Object& controls = eye.AddChild("Controls").Add<Canvas>().Owner();
    orbit.StartOrbit(pivot, 1.0f, 100.0f);
    orbit.StartDrag({725.0f, 725.0f});
    orbit.Drag({435.0f, 0.0f});
    orbit.PointerExit();
    // Comes after the pointer has left the zone, so it must not turn the camera any further.
    orbit.Drag({0.0f, 0.0f});
    Run(2.0);
    EXPECT_LT(Angle(eye.Rotation(), Euler(55.0f, 40.0f, 0.0f)), 0.5f);

    Pinch(200.0f, 203.0f);
    // The camera starts 10 away, and spreading the fingers by 3 pixels takes it to 13.
    EXPECT_NEAR(glm::length(eye.Position()), 13.0f, 0.01f);
    // Holding the axis for 3 s runs the zoom into its limits, 5 and 20.
    for (const auto& [scroll, distance] : {std::pair{1.0f, 5.0f}, {-1.0f, 20.0f}}) {
        VirtualInput::TakeAxis("Scroll").value = scroll;
        Run(3.0);
        EXPECT_NEAR(glm::length(eye.Position()), distance, 0.2f);
    }

    orbit.ExitOutOrbit();
    // Would pull the camera in to 5 if the orbit were still listening.
    VirtualInput::TakeAxis("Scroll").value = 1.0f;
    Run(1.0);
    EXPECT_GT(glm::length(eye.Position()), 19.0f);
    EXPECT_FALSE(controls.IsActive());
}

TEST_F(OlderCamerasTest, TheClassicModeStaysBehindTheWayTheCarTravels) {
    AddYard();
    VehicleManager& car = TestCar().SpawnForPlayer();
    // Drops the fixture's offset of ten units, which would otherwise add to the distance kept by
    // the mode.
    eye.SetLocalPose({});
    auto& controller = Object::Create("Cameras").Add<CameraController>();
    controller.camera = camera;
    controller.cameraTransform = eye;
    controller.vehicleManager = car;
    auto& mode = rig.Add<ClassicCameraMode>();
    mode.CameraController = controller;
    mode.pivot = pivot;
    controller.currentCameraMode = mode;
    controller.StartFollow(car.Owner());
    Run(1.0);
    EXPECT_NEAR(car.Owner().PointToLocal(eye.Position()).z, -6.0f, 0.3f);
    EXPECT_NEAR(camera.fieldOfView, 50.0f, 0.5f);

    HoldKeys({"Down"});
    Run(2.0);
    // Positive z is in front of the car: when it reverses, the camera moves to the side it is
    // leaving.
    EXPECT_GT(car.Owner().PointToLocal(eye.Position()).z, 4.0f);
    HoldKeys({"Up"});
    // Long enough to stop reversing, let the camera swing back and gain the speed that widens the
    // view.
    Run(8.0);
    EXPECT_NEAR(car.Owner().PointToLocal(eye.Position()).z, -4.5f, 1.0f);
    EXPECT_GT(camera.fieldOfView, 60.0f);
}

TEST_F(OlderCamerasTest, TheTrickZoneTimesOnlyAPlayerWhoIsFastEnough) {
    AddYard();
    Object& area = Object::Create("Trick zone");
    // Covers z from 7 to 17, between the car's start at 0 and the end of each run at 25.
    area.Add<BoxCollider>(Vec3(10.0f), Vec3(0.0f, 0.0f, 12.0f)).SetTrigger();
    const auto& zone = area.Add<TrickCamera>();
    Object& car =
        Object::Instantiate("Car", nullptr, [](Object& made) { BuildOlderRaceCar(made, OldVehicleName::Pipit); });
    auto& controller = car.Get<Kivo_CarControllerV3>();
    const auto secondsCounted = [&](std::string_view tag, float speed) {
        car.tag = tag;
        controller.rigid->Teleport({{0.0f, 0.4f, 0.0f}, {}});
        EXPECT_TRUE(Sim().RunUntil(
            [&] {
                // Set again at each check, so drag and engine cannot change the speed under test.
                controller.rigid->SetVelocity(kForward * speed / kKmhPerMps);
                return car.Position().z > 25.0f;
            },
            10.0));
        EXPECT_FALSE(zone.inZone);
        return zone.timeInZone;
    };
    // The two runs that must not count come first, because timeInZone keeps its value after the
    // car has left.
    EXPECT_EQ(secondsCounted("Bot", 50.0f), 0.0f);
    EXPECT_EQ(secondsCounted("Player", 30.0f), 0.0f);
    // At 50 km/h, or 13.9 m/s, the 10 m take 0.72 s, and the length of the car adds to that.
    EXPECT_NEAR(secondsCounted("Player", 50.0f), 1.0f, 0.3f);

    Input::FeedKey("O", true);
    Frames(2);
    ASSERT_TRUE(zone.playGIF);
    EXPECT_EQ(zone.destination->Owner().Root().name, "Temp_GIF_Preview_Canvas");
}

TEST_F(OlderCamerasTest, OneBillboardFollowsTheMainCameraAndTheOtherItsFirst) {
    const Object& sign = Object::Create("Sign").Add<LookAtCam>().Owner();
    const Object& name = Object::Create("Name").Add<PlayerNameToCamera>().Owner();
    // Gives both billboards time to find the first camera before it is switched off.
    Frames(2);
    camera.SetEnabled(false);
    rig.AddChild("Other camera", {10.0f, 0.0f, 0.0f}).Add<Camera>();
    eye.SetPosition({-10.0f, 0.0f, 0.0f});
    Frames(1);
    // The sign turns to the camera now in use at x = 10, while the name still faces the disabled
    // one at x = -10.
    EXPECT_LT(Angle(sign.Forward(), kRight), 0.1f);
    EXPECT_LT(Angle(name.Forward(), -kRight), 0.1f);
}

TEST_F(OlderCamerasTest, APinchMovesTheSliderThatScrubsTheFlight) {
    auto& flight = eye.Add<CameraAnimator>();
    flight.yaw = {{0.0f, 0.0f}, {1.0f, 360.0f}};
    flight.distance = {{0.0f, 8.0f}, {1.0f, 8.0f}};
    flight.height = {{0.0f, 2.0f}, {1.0f, 2.0f}};
    // With no speed of its own the flight moves only when the slider sets its time.
    flight.speed = 0.0f;
    auto& flyAround = eye.Add<CameraFlyAround>();
    flyAround.animator = flight;
    auto& slider = Object::Create("Height").Add<Slider>();
    slider.onValueChanged.Subscribe(&flyAround, [&](float value) { flyAround.SeAnimationTime(value); });
    rig.Add<PinchToChangeHeight>().height = slider;

    Pinch(300.0f, 200.0f);
    // The slider moves by the old distance over the new one, minus 1: 300 / 200 - 1 = 0.5. The
    // second pinch gives 100 / 125 - 1 = -0.2 and so ends at 0.3.
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    // Half of the flight is a yaw of 180 degrees, which puts the camera at z = 8 and height 2.
    EXPECT_LT(glm::distance(eye.Position(), Vec3(0.0f, 2.0f, 8.0f)), 0.01f);
    Pinch(100.0f, 125.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.3f);
}

TEST_F(OlderCamerasTest, OnlyTheThickestSmokeAsksForTheDepthTexture) {
    eye.Add<FXAAController>().cam = camera;
    // The depth texture is on at 1.6 and 2.5 and off at 2.6. Antialiasing gets the opposite value
    // each time, so mixing up the two flags would fail, and the middle case makes both switch
    // there and back.
    for (const auto& [smoke, depth] : {std::pair{1.6f, true}, {2.6f, false}, {2.5f, true}}) {
        SettingsEvents::SmokeChanged.Raise(smoke);
        SettingsEvents::AntialiasingWasChanged.Raise(!depth);
        EXPECT_EQ(camera.depthTexture, depth) << smoke;
        EXPECT_NE(camera.antialiasing, depth);
    }
}

}  // namespace
}  // namespace kv
