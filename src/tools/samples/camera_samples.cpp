/*
 * Four independent samples around the camera: a drive on a track with switchable views, an
 * orbiting camera, a rolling screen capture and a shape that changes with its size on the screen.
 * The orbit, the capture and the shape do their work in the late frame step. The capture reuses
 * its textures once it is full, so a frame taken from it changes its content later.
 */
#include "tools/samples/camera_samples.h"

#include <fmt/format.h>
#include <array>

#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"

namespace kv::samples {

namespace {

constexpr std::array kViews = {Kivo_Camera::CameraMode::TPS, Kivo_Camera::CameraMode::FPS,
                               Kivo_Camera::CameraMode::TOP};

constexpr float kAxisPerPixel = 0.1f;  ///< And for each notch of the wheel.
constexpr float kOrbitRate = 0.02f;
constexpr float kZoomRate = 5.0f;

constexpr float kGifInterval = 1.0f / 30.0f;  ///< s
constexpr std::size_t kGifFrames = 120;

// Must run from large to small, in the order of the levels, because the first height that is
// exceeded wins.
constexpr std::array kLevelHeights = {0.75f, 0.15f};  ///< Of the screen: the least for each level.
constexpr int kLastForcedLevel = 6;

}  // namespace

void TrackTesting::OnStart() {
    Time::SetScale(1.0f);
    car->vehicle->AwakeMe();
    car->lightSystem->Setup(/*inGarage=*/false);
    car->SetupVehicleBehaviour(/*drift=*/false);
    car->StartRace();
    cam->SetTarget(car->Owner());
    ApplyCamType();
}

void TrackTesting::OnFrame() {
    if (!Input::KeyPressed("C")) return;
    camType = (camType + 1) % Count(kViews);
    ApplyCamType();
}

void TrackTesting::ApplyCamType() {
    // The index can be set from outside. One out of range leaves the camera as it is.
    if (!HasIndex(kViews, camType)) return;
    cam->cameraMode = kViews[camType];
    cam->ResetCamera();
    cam->SnapCamera(kViews[camType]);
}

void CameraOrbit::OnStart() {
    const Vec3 angles = EulerAngles(Owner().Rotation());
    x = angles.y;
    // Turns a pitch of 350 degrees into -10. Otherwise the clamp to the limits would throw it to
    // the upper one.
    y = DeltaAngle(0.0f, angles.x);
    if (auto* body = Owner().Find<RigidBody>()) body->frozenRotation = {true, true, true};
}

void CameraOrbit::OnLateFrame() {
    // Updated even without a target, so that mouse travel in the meantime does not turn the camera
    // at once when a target is set.
    const std::optional<Vec2> before = std::exchange(lastHover, Input::Hover());
    if (!target) return;

    const Vec2 mouse = before && lastHover ? (*lastHover - *before) * kAxisPerPixel : Vec2();
    // Turns faster from farther away: at 5 m and a speed of 120, 10 pixels give 12 degrees of yaw,
    // but 2.4 of pitch, which ignores the distance.
    x += mouse.x * xSpeed * distance * kOrbitRate;
    y = Clamp(y - mouse.y * ySpeed * kOrbitRate, yMinLimit, yMaxLimit);
    distance = Clamp(distance - kZoomRate * Input::Wheel() * kAxisPerPixel, distanceMin, distanceMax);
    if (const auto hit = Physics::Linecast(target->Position(), Owner().Position())) distance -= hit->distance;

    const Quat rotation = Euler(y, x, 0.0f);
    Owner().SetPose({target->Position() - rotation * kForward * distance, rotation});
}

void temp_GIF_Recorder::OnLateFrame() {
    if (!Record) return;
    m_Time += Time::RealDelta();
    if (m_Time < kGifInterval) return;
    // Keeps the remainder instead of starting from zero, so the average rate holds. After a long
    // frame the backlog is worked off by one capture per frame.
    m_Time -= kGifInterval;

    if (m_Frames.size() < kGifFrames) {
        m_Frames.push_back(Texture::RenderTarget(Screen::Width(), Screen::Height()));
    } else {
        // Brings the oldest texture to the back to be overwritten, so no more are created after
        // the first 120. It keeps the size that the screen had when it was made.
        std::rotate(m_Frames.begin(), m_Frames.begin() + 1, m_Frames.end());
    }
    Graphics::CaptureNextFrame(m_Frames.back(), /*withOverlay=*/false);
}

void testlod::OnCreate() {
    levels = {Owner().AddChild("Cube"), Owner().AddChild("Capsule")};
    levels[0]->Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(1.0f)).Build());
    levels[1]->Add<MeshRenderer>(MeshBuilder().RoundedBox({}, {1.0f, 2.0f, 1.0f}, 0.5f, 4).Build());
    AddButtons();
}

void testlod::AddButtons() {
    Object& canvas = Owner().AddChild("Buttons").Add<Canvas>().Owner();
    canvas.Add<ColumnLayout>(0.0f, Insets(), Align::TopLeft);
    const auto add = [&](const std::string& caption, Action action) {
        Object& button = RectTransform::Create(canvas, caption).Sized({320.0f, 64.0f}).Owner();
        button.Add<Text>().SetText(caption);
        button.Add<Button>().Bind(fmt::format("testlod.Press({})", caption), *this, std::move(action));
    };
    add("Enable / Disable", [this] { groupEnabled = !groupEnabled; });
    add("Default", [this] { forcedLevel.reset(); });
    // Offers more levels than there are shapes: 2 to 6 match neither of them and hide both.
    for (int level = 0; level <= kLastForcedLevel; ++level) {
        add(fmt::format("Force {}", level), [this, level] { forcedLevel = level; });
    }
}

void testlod::OnLateFrame() {
    const int shown = forcedLevel.value_or(LevelByScreenHeight());
    for (int level = 0; level < Count(levels); ++level) levels[level]->SetActive(!groupEnabled || level == shown);
}

int testlod::LevelByScreenHeight() const {
    constexpr float kHeight = 2.0f;  ///< Of the taller level (m).
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return 0;
    const float distance = glm::distance(camera->Owner().Position(), Owner().Position());
    const float viewHeight = 2.0f * distance * std::tan(0.5f * camera->fieldOfView * kDegToRad);
    // Compares the height with a share of what the view spans at that distance. With a field of 60
    // degrees the view is 2.3 m high at 2 m, which gives level 0, and 11.5 m at 10 m, which gives
    // level 1. At 20 m it is 23.1 m and no share is exceeded, so the index matches no level.
    return IndexIf(kLevelHeights, [viewHeight](float share) { return kHeight > share * viewHeight; });
}

}  // namespace kv::samples
