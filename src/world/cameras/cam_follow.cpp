/*
 * Places the camera once per late frame, in the photo orbit or, given a car, in the side,
 * cinematic, hood or chase view. AwakeMe must come first, as it finds the pivot, the camera's
 * object and the game manager that the steps use without checks; StartFollow then supplies the
 * car. The side view is handled here: its pivot stays above the car while the rig's local pose
 * moves from the start pose to the finish pose. Speed as a share of the top speed drives the blur
 * and the rattle.
 */
#include "world/cameras/cam_follow.h"

#include "core/game_manager.h"
#include "core/my_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "race/level_manager.h"
#include "race/scene_objects.h"
#include "ui/race/vehicle_speed.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/vehicle_manager.h"
#include "world/cameras/camera_effects.h"
#include "world/cameras/overview_camera.h"
#include "world/layers.h"
#include "world/sky/sun.h"

namespace kv {
namespace {

constexpr float kPivotHeight = 2.0f;  // Above the car (m).
constexpr float kGroundProbe = 0.1f;  // m

constexpr float kMaxHitShake = 15.0f;
constexpr float kHitShakeFade = 10.0f;  // Per second.
constexpr float kMaxSlomoHitShake = 5.0f;
constexpr float kSlomoHitShakeFade = 4.0f;  // Per second.

constexpr float kNearShadows = 50.0f;  // m
constexpr float kFarShadows = 100.0f;  // m

// Enough for comparing distances, and it spares the square root.
float SquaredDistance(const Object& from, const Object& to) {
    const Vec3 between = to.Position() - from.Position();
    return glm::dot(between, between);
}

}  // namespace

CamFollow::CamFollow() {
    MinMaxShakeMagnitude = {0.0f, 0.125f};
    MinMaxShakeTimeout = {0.05f, 0.005f};
    MinMaxShakeSpeed = {0.125f, 0.075f};
}

void CamFollow::AwakeMe(LevelManager& lm) {
    // `cam` must be set by now, and the rig must have a parent, since that parent becomes the
    // pivot.
    myTransform = Owner();
    pivotTransform = Owner().Parent();
    camTransform = cam->Owner();
    gameManager = GameManager::Access;
    blur = camTransform->Find<RadialBlurMy>();
    levelManager = lm;
    camTransform->SetActive(true);
}

void CamFollow::StartFollow(Object& followed, bool smooth) {
    car = followed;
    vehicle = followed.Get<Kivo_CarControllerV3>();
    r = vehicle->rigid;
    vehicleManager = followed.Find<VehicleManager>();
    // A smooth start leaves the pivot where it is, so that the view's own smoothing carries it to
    // the car.
    if (!smooth) pivotTransform->SetPosition(AboveCar());
}

void CamFollow::OnLateFrame() {
    // Comes before the car check and returns, so the orbit takes precedence over every other view
    // and leaves the blur as it was.
    if (isOrbit) {
        OrbitStep();
        return;
    }
    if (!car) return;
    if (blur) blur->BlurAmount = SpeedShare();
    // The order sets the precedence: the side view hides the cinematic one, and both hide
    // `CamType`.
    if (camisdrag) {
        DragStep();
    } else if (camiscinematic) {
        CinematicStep();
    } else if (CamType == CameraType::Hood) {
        HoodStep();
    } else {
        ChaseStep();
    }
}

void CamFollow::ToggleDragCam(bool isOn) {
    camisdrag = isOn;
    finish = Scenes::FindByTag(Tag::kFinish);
    // Measured from where the car is now, so StartFollow must have run. Without a finish it is 0,
    // and DragStep then keeps the start pose.
    DistanceToFinish = finish ? SquaredDistance(*car, *finish) : 0.0f;

    pivotTransform->SetPosition(AboveCar());
    FaceAlongCar();
    myTransform->SetParent(pivotTransform.Get());
    // A local pose is relative to the parent, so it is set after the rig is back under the pivot.
    myTransform->SetLocalPose({DragStartPos, Euler(DragStartRot)});

    const bool turns = Options().CamRotationY;
    previzRotation = x = y = z = turns;
    SetupTimes(0.05f, turns ? 0.375f : 0.25f, 2.0f);
    SetupLens(1.0f, farClip, {30.0f, 25.0f});
    tof = 25.0f;
    SetCameraView(Options().CamHeight);
}

void CamFollow::DragStep() {
    float progress = 0.0f;
    if (finish && DistanceToFinish > 0.0f) {
        // Past the line the distance grows again, which would swing the camera back to its start
        // pose. The test takes the strip to run towards +z.
        const bool beyond = car->Position().z >= finish->Position().z;
        // The distances are squared, so the pose changes faster early on: 400 m from the start
        // with 200 m left gives (160000 - 40000) / 160000 = 0.75, not 0.5.
        progress = beyond ? 1.0f : (DistanceToFinish - SquaredDistance(*car, *finish)) / DistanceToFinish;
    }
    myTransform->SetLocalPose(
        {Lerp(DragStartPos, DragFinishPos, progress), Lerp(Euler(DragStartRot), Euler(DragFinishRot), progress)});
    pivotTransform->SetPosition(AboveCar());
    if (Shaking) ShakingBehaviour();
}

void CamFollow::ShakeMe(float amount) {
    // An amount of 30 gives 2, which fades at 10 per second in 0.2 s; the slow-motion value needs
    // 0.5 s at 4 per second. A new hit replaces what is left of the last one.
    hitShake = slomoHitShake = amount / kMaxHitShake;
}

void CamFollow::ShakingBehaviour() {
    hitShake = Clamp(hitShake - kHitShakeFade * Time::Delta(), 0.0f, kMaxHitShake);
    // The slow-motion shake holds its value inside a zone, during a pause and while the option is
    // off.
    if (Options().Slomo && !inSlomoZone && !gameManager->Pause) {
        slomoHitShake = Clamp(slomoHitShake - kSlomoHitShakeFade * Time::Delta(), 0.0f, kMaxSlomoHitShake);
    }
    Rattle(*camTransform, SpeedShare(), hitShake);
}

void CamFollow::ChangeShadows(bool use) {
    const Ref<SceneObjects>& scene = levelManager->sceneObjects;
    if (scene && scene->sun) scene->sun->sun->shadows = use;
    ConfigureShadows();
}

void CamFollow::ConfigureShadows() const {
    const bool staged = camiscinematic || camisdrag;
    const bool close = staged || CamType == CameraType::Classic || CamType == CameraType::Hood;
    const bool able = Graphics::kShaderLevel > SettingsToSave::kShaderLevelWithoutShadows;
    GraphicsOptions& graphics = Graphics::Options();
    graphics.shadowDistance = close ? kNearShadows : kFarShadows;
    // The side and cinematic views get High at any shader level, the classic and hood views only
    // above the limit. Reportage and Retro get Medium, over 100 m instead of 50.
    graphics.shadowResolution = staged || (close && able) ? ShadowResolution::High : ShadowResolution::Medium;
}

void CamFollow::StartOverview() {
    OverviewCamera->StartOverviewCamera(*cam, *vehicle->COM);
    levelManager->CameraChanged(*camTransform);
}

void CamFollow::StopOverview() {
    OverviewCamera->StopOverviewCamera();
}

void CamFollow::SwitchWorldSpeed(bool use) {
    vehicleSpeed->Owner().SetActive(use);
    if (use) vehicleSpeed->AwakeMe(*camTransform);
}

void CamFollow::SetupRotation(bool pitch, bool yaw, bool roll) {
    x = pitch;
    y = yaw;
    z = roll;
}

void CamFollow::ChangeCamRotationHard() {
    newRotation = {};
    pivotTransform->SetRotation({});
}

float CamFollow::map(float value, float inMin, float inMax, float outMin, float outMax) {
    return MyMath::Remap(value, inMin, inMax, outMin, outMax);
}

Vec3 CamFollow::GetOffsetByRotation(float angle, float radius, float xOffset, float zOffset) {
    // A circle in the horizontal plane, starting on +x and turning towards +z: angle 0, radius 2
    // and offsets of 1 give (3, 0, 1).
    return {std::cos(angle) * radius + xOffset, 0.0f, std::sin(angle) * radius + zOffset};
}

bool CamFollow::CheckGround() const {
    const Vec3 eye = cam->Owner().Position();
    return Physics::Linecast(eye, eye - kUp * kGroundProbe, {layerToAwoid}).has_value();
}

SettingsToSave& CamFollow::Options() const {
    return gameManager->GameSettings;
}

float CamFollow::SpeedShare() const {
    // Gives 0 without a car or a top speed, which also avoids dividing by zero. It is not clamped:
    // 210 against a top speed of 200 gives 1.05.
    return vehicle && vehicle->maxspeed > 0.0f ? vehicle->speed / vehicle->maxspeed : 0.0f;
}

Vec3 CamFollow::AboveCar() const {
    return car->Position() + kUp * kPivotHeight;
}

float CamFollow::CarYaw() const {
    return EulerAngles(car->Rotation()).y;
}

float CamFollow::FrontWheelAngle() const {
    return vehicle->FrontLeftWheelCollider->wheelCollider().steerAngle;
}

void CamFollow::FaceAlongCar() {
    // Takes the yaw alone, so a car on a slope or leaning over does not tilt the pivot.
    newRotation = {0.0f, CarYaw(), 0.0f};
    pivotTransform->SetRotation(Euler(newRotation));
}

}  // namespace kv
