/*
 * Runs two special views of the follow camera: an orbit round the car while time stands still, and
 * a cinematic flight. GoOrgit stores the view in camset and starts OrbitCamChanger, which glides
 * the camera to the orbit pose and hangs it under the pivot for OrbitStep to turn and zoom.
 * GoBackFromOrbit glides back to camset. In the cinematic view pivotTransform follows the car
 * while the animator flies the camera round that pivot. The orbit counts real time because the
 * time scale is zero; the cinematic steps count scaled time.
 */
#include "core/game_manager.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/time/time.h"
#include "engine/ui/pointer.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "world/cameras/cam_follow.h"
#include "world/cameras/camera_animator.h"

namespace kv {
namespace {

const Vec3 kStartOutsideHood{-5.0f, 5.0f, 5.0f};
constexpr float kMinFieldOfView = 10.0f;
constexpr float kMaxFieldOfView = 120.0f;
constexpr float kCloseClip = 0.1f;    // m
constexpr float kChangeTime = 1.0f;   // s
constexpr float kGlideTime = 0.25f;   // s
constexpr float kFarClipRate = 2.0f;  // 1/s

constexpr float kSlowestAnimation = 0.1f;
constexpr float kLookAheadTime = 0.1f;  // s
constexpr float kMaxLookAhead = 20.0f;  // m
constexpr float kStarterTime = 10.0f;   // s
constexpr float kStarterRate = 0.2f;    // 1/s

// The id and the position are tested separately, so a finger that the UI holds stays excluded
// after it slides off the control.
bool IsClearOfUi(const Touch& touch) {
    return !Pointers::IsHeldByUi(touch.id) && !Pointers::IsOverUi(touch.position);
}

}  // namespace

CamFollow::OrbitCamSettings CamFollow::OrbitCamSettings::Of(const Camera& camera) {
    const Pose& pose = camera.Owner().WorldPose();
    return {pose.rotation, pose.position, camera.fieldOfView, camera.nearClip, Graphics::Options().shadowDistance,
            camera.farClip};
}

void CamFollow::OrbitCamSettings::SetupCam(Camera& camera) const {
    camera.fieldOfView = fov;
    camera.nearClip = nearClipPlane;
    camera.Owner().SetPose({pos, rot});
}

void CamFollow::GoOrgit() {
    if (!car || isOrbit) return;
    Time::SetScale(0.0f);
    // During a glide the camera is between two views, so the stored one is kept; otherwise the way
    // back would end at a half-way pose.
    if (!orbitChange.IsRunning()) camset = OrbitCamSettings::Of(*cam);
    orbitPivot = vehicle->COM;

    const Vec3 middle = orbitPivot->Position();
    const Vec3 start = CamType == CameraType::Hood ? middle + kStartOutsideHood : camTransform->Position();
    const OrbitCamSettings target{.rot = LookRotation(middle - start),
                                  .pos = start,
                                  .fov = Clamp(cam->fieldOfView, kMinFieldOfView, kMaxFieldOfView),
                                  .nearClipPlane = kCloseClip,
                                  .farClipPlane = farClip};
    orbitChange.Stop();
    orbitChange = StartRoutine(OrbitCamChanger(target, true));
}

void CamFollow::GoBackFromOrbit() {
    if (!orbitPivot) return;
    isOrbit = false;
    // The camera leaves the pivot before the glide, so the pivot's reset at the end cannot swing
    // it.
    camTransform->SetParent(myTransform.Get());
    orbitChange.Stop();
    orbitChange = StartRoutine(OrbitCamChanger(camset, false));
}

Routine CamFollow::OrbitCamChanger(OrbitCamSettings target, bool enter) {
    const Vec3 wantedAngles = EulerAngles(target.rot);
    Vec3 moving(0.0f);
    Vec3 turning(0.0f);
    float zooming = 0.0f;
    float clipping = 0.0f;
    for (float elapsed = 0.0f; elapsed < kChangeTime; elapsed += Time::RealDelta()) {
        co_await EndOfFrame();
        const float step = Time::RealDelta();
        // Each axis is damped by itself, the short way round: from 350 to 10 degrees it moves by
        // 20, not by 340.
        Vec3 angles = EulerAngles(camTransform->Rotation());
        for (int axis = 0; axis < 3; ++axis) {
            angles[axis] = SmoothDampAngle(angles[axis], wantedAngles[axis], turning[axis], kGlideTime, step);
        }
        camTransform->SetPose(
            {SmoothDamp(camTransform->Position(), target.pos, moving, kGlideTime, step), Euler(angles)});
        cam->fieldOfView = SmoothDamp(cam->fieldOfView, target.fov, zooming, kGlideTime, step);
        cam->nearClip = SmoothDamp(cam->nearClip, target.nearClipPlane, clipping, kGlideTime, step);
        cam->farClip = Lerp(cam->farClip, target.farClipPlane, kFarClipRate * step);
    }
    // The damping only approaches its target, so the exact pose, field of view and near clip are
    // set here.
    target.SetupCam(*cam);
    if (!orbitPivot) co_return;

    if (enter) {
        // The pivot turns before it becomes the parent; in the other order its turn would swing
        // the camera.
        orbitPivot->SetRotation(camTransform->Rotation());
        camTransform->SetParent(orbitPivot.Get());
        orbit.StartAt(orbitPivot->Rotation(), camTransform->LocalPosition().z);
        toFOV = cam->fieldOfView;
        isOrbit = true;
    } else {
        orbitPivot->SetRotation({});
    }
}

void CamFollow::OrbitStep() {
    if (!orbitPivot) return;
    orbitPivot->SetRotation(orbit.Turn());
    const Vec3 position = camTransform->LocalPosition();
    camTransform->SetLocalPosition(orbit.Zoom(position, Vec2(position)));
    const float eased = SmoothDamp(cam->fieldOfView, toFOV, fovVelocity, kGlideTime, Time::RealDelta());
    cam->fieldOfView = Clamp(eased, kMinFieldOfView, kMaxFieldOfView);
}

void CamFollow::ToggleCinematicCam() {
    if (!car) return;
    // ChangeView returns at once when camiscinematic is set, so it comes before the flags.
    // SetCameraView comes after them, to take its cinematic branch, and the near clip is set after
    // SetupClassic's own.
    ChangeView(CameraType::Classic, false);
    myTransform->SetParent(pivotTransform.Get());
    camisdrag = false;
    camiscinematic = true;
    animator->SetEnabled(true);
    animator->speed = kSlowestAnimation;
    cam->nearClip = kCloseClip;
    SetCameraView(Options().CamHeight);
}

void CamFollow::CinematicReplayCameraAtStart() {
    if (!car) return;
    pivotTransform->SetPose({CinematicTarget(), Euler(0.0f, CarYaw(), 0.0f)});
    ChangeShadows(Options().Shadows);
}

Routine CamFollow::CinematicStarter() {
    // Read once before the loop, because each SetCameraView call overwrites Options().CamHeight.
    const float wanted = Options().CamHeight;
    float height = pivotTransform->LocalScale().x;
    for (float elapsed = 0.0f; elapsed < kStarterTime; elapsed += Time::Delta()) {
        height = Lerp(height, wanted, kStarterRate * Time::Delta());
        SetCameraView(height);
        co_await NextFrame();
    }
}

Vec3 CamFollow::CinematicTarget() {
    // At 50 m/s along one axis the pivot aims 5 m ahead; the limit of 20 m applies to each axis
    // separately.
    const Vec3 ahead = glm::clamp(r->Velocity() * kLookAheadTime, -kMaxLookAhead, kMaxLookAhead);
    previzvalueX = ahead.x;
    previzvalueZ = ahead.z;
    // Where the clip dips below the pivot, the pivot rises to keep the camera off the road.
    const float dip = -Clamp(myTransform->LocalPosition().y, -1.0f, 0.0f);
    // With the clip at -0.5, a speed share of 0.5 and a camera height of 1, the lift is 1 + 0.5 *
    // 0.75 * 1 = 1.375 m.
    const float lift = 1.0f + dip * Lerp(0.25f, 1.25f, SpeedShare()) * currentCamHeight;
    return car->Position() + Vec3(previzvalueX, lift, previzvalueZ);
}

void CamFollow::CinematicStep() {
    // Goes first because CinematicTarget uses the new currentCamHeight in the same frame.
    SetCameraView(Gesture::Read(IsClearOfUi).pinchRatio * currentCamHeight);
    const float share = SpeedShare();
    const Vec3 position = SmoothDamp(pivotTransform->Position(), CinematicTarget(), positionVelocity,
                                     Lerp(0.15f, 0.1f, share), Time::Delta());
    const Quat rotation = Lerp(pivotTransform->Rotation(), car->Rotation(), Lerp(4.0f, 6.0f, share) * Time::Delta());
    pivotTransform->SetPose({position, rotation});
    // The range up to 2 is cut at 1, so the clip reaches full speed at a share of about 0.47, not
    // at top speed.
    animSpeed = animator->speed = Clamp01(Lerp(kSlowestAnimation, 2.0f, share));
}

}  // namespace kv
