/*
 * Follows one car with a rig that chases it, hangs on a mount or looks from the top. OnFrame reads
 * the input and the car's motion, and OnLateFrame marks the view as behind; PlaceView then moves
 * the rig, at once if the frame is drawn, or else just before the next drawing. Changing the mode
 * only sets cameraMode: PlaceView notices that it differs from lastCameraMode and calls
 * ResetCamera. All this rests on playerCar and playerRigid, which GetTarget fills and RemoveTarget
 * clears.
 */
#include "vehicles/physics/kivo_camera.h"

#include <array>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/pointer.h"
#include "vehicles/physics/kivo_camera_mounts.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_settings.h"

namespace kv {
namespace {

constexpr int kModeCount = 6;
constexpr float kAutoChangeTime = 10.0f;  // s
constexpr float kFixedFieldOfView = 60.0f;
constexpr float kCinematicFieldOfView = 30.0f;
constexpr float kSnappedTopDistance = 25.0f;  // m

constexpr float kMouseGain = 0.02f;
constexpr float kGamepadGain = 0.01f;
constexpr float kDragPixels = 1000.0f;  // That turn the view by one orbit speed.

constexpr float kFocusTime = 5.0f;  // s
constexpr float kHeightPerExtent = 0.6f;

constexpr float kWeakestKnock = 5.0f;  // m/s
constexpr float kKnockFade = 5.0f;     // Per second.

/// Half the longest side of the box around the object's solid colliders, whichever way it faces.
float LargestExtent(Object& subject) {
    Bounds bounds;
    for (BoxCollider* box : subject.FindAllInChildren<BoxCollider>()) {
        if (box->IsTrigger()) continue;
        for (const float corner : {-0.5f, 0.5f}) {
            bounds.Include(subject.PointToLocal(box->Owner().PointToWorld(box->Center() + box->Size() * corner)));
        }
    }
    // No solid box gives 0, which AutoFocus takes as nothing to frame.
    const Vec3 size = bounds.IsEmpty() ? Vec3(0.0f) : bounds.Size() * subject.WorldScale();
    return std::max({size.x, size.y, size.z}) * 0.5f;
}

}  // namespace

void Kivo_Camera::OnCreate() {
    thisCam = Owner().FindInChildren<Camera>();
}

void Kivo_Camera::OnEnable() {
    OnCameraSpawned.Raise(Owner());
    // A picture drawn after frames that were not, a screenshot say, still shows the view where it belongs.
    Listen(Graphics::BeforeDraw, [this] {
        // viewBehind is already false if OnLateFrame has placed the view, so a drawn frame is not
        // stepped twice.
        if (viewBehind && HasActiveCar()) PlaceView();
    });
}

void Kivo_Camera::SetTarget(Object& car) {
    playerCar = car.Find<Kivo_CarControllerV3>();
    GetTarget();
}

void Kivo_Camera::GetTarget() {
    if (!playerCar) return;
    Object& car = playerCar->Owner();
    if (TPSAutoFocus) {
        // An earlier routine would go on pulling TPSDistance and TPSHeight towards the old car's
        // size.
        focusing.Stop();
        focusing = StartRoutine(AutoFocus());
    }
    playerRigid = car.Find<RigidBody>();
    hoodCam = car.FindInChildren<Kivo_HoodCamera>();
    wheelCam = car.FindInChildren<Kivo_WheelCamera>();
    fixedCam = Scenes::Find<Kivo_FixedCamera>();
    cinematicCam = Scenes::Find<Kivo_CinematicCamera>();
    if (fixedCam) fixedCam->target = car;
    if (cinematicCam) cinematicCam->target = car;
    ResetCamera();
}

void Kivo_Camera::RemoveTarget() {
    Owner().SetParent(nullptr);
    hangsFrom = nullptr;
    playerCar = nullptr;
    playerRigid = nullptr;
}

bool Kivo_Camera::HasActiveCar() const {
    return playerCar && playerRigid && playerCar->Owner().IsActive();
}

void Kivo_Camera::OnFrame() {
    thisCam->Owner().SetActive(isRendering);
    if (!isRendering) return;
    if (!playerCar || !playerRigid) {
        GetTarget();
        return;
    }
    Inputs();
    Track(*playerCar, thisCam->fieldOfView);
    // A full knock of 10 fades in two seconds. The last step can end slightly below zero.
    if (index > 0.0f) index -= kKnockFade * Time::Delta();
    if (useShake) Rattle(thisCam->Owner(), InverseLerp(0.0f, playerCar->maxspeed, playerCar->speed));
}

void Kivo_Camera::OnLateFrame() {
    if (!HasActiveCar()) return;
    // Time piles up over undrawn frames, so that the next placing covers all of it: two skipped
    // frames and a drawn one at 0.02 s each make a viewTime of 0.06 s.
    unplacedTime += Time::Delta();
    unplacedRealTime += Time::RealDelta();
    ++unplacedFrames;
    viewBehind = true;
    if (Graphics::FrameDrawn()) PlaceView();

    autoChangeCameraTimer += Time::Delta();
    if (useAutoChangeCamera && autoChangeCameraTimer > kAutoChangeTime) {
        autoChangeCameraTimer = 0.0f;
        ChangeCamera();
    }
}

void Kivo_Camera::PlaceView() {
    viewBehind = false;
    viewTime = std::exchange(unplacedTime, 0.0f);
    viewRealTime = std::exchange(unplacedRealTime, 0.0f);
    // Reset first, so that a new view's very first frame is placed.
    if (cameraMode != lastCameraMode) ResetCamera();
    StepView();
    // The field of view eased towards a target that was not chosen again while frames went undrawn.
    if (std::exchange(unplacedFrames, 0) > 1) thisCam->fieldOfView = targetFieldOfView;
}

void Kivo_Camera::Inputs() {
    const Kivo_Settings& settings = Kivo_Settings::Instance();
    if (settings.controllerType == Kivo_Settings::ControllerType::Keyboard) {
        ReadDevice(settings.changeCameraKB, settings.mouseXInput, settings.mouseYInput, kMouseGain);
    } else if (settings.controllerType == Kivo_Settings::ControllerType::Gamepad) {
        ReadDevice(settings.Gamepad_changeCameraKB, settings.Gamepad_mouseXInput, settings.Gamepad_mouseYInput,
                   kGamepadGain);
    }
}

void Kivo_Camera::ReadDevice(std::string_view changeKey, std::string_view axisX, std::string_view axisY, float gain) {
    if (Input::KeyPressed(changeKey)) ChangeCamera();
    orbitX += VirtualInput::Axis(axisX) * orbitXSpeed * gain;
    orbitY -= VirtualInput::Axis(axisY) * orbitYSpeed * gain;
}

void Kivo_Camera::OnDrag(const PointerEvent& pointer) {
    // A drag of 500 pixels turns the view by half of orbitXSpeed.
    orbitX += pointer.delta.x * orbitXSpeed / kDragPixels;
    orbitY -= pointer.delta.y * orbitYSpeed / kDragPixels;
    orbitResetTimer = 0.0f;
}

// Views with no mount of their own count as present, which ends the search in ChangeCamera and
// gives ResetCamera something to fall back on.
bool Kivo_Camera::HasMount(CameraMode mode) const {
    switch (mode) {
        case CameraMode::FPS: return bool(hoodCam);
        case CameraMode::WHEEL: return bool(wheelCam);
        case CameraMode::FIXED: return bool(fixedCam);
        case CameraMode::CINEMATIC: return bool(cinematicCam);
        default: return true;
    }
}

void Kivo_Camera::ChangeCamera() {
    // Listed in the order of the CameraMode values, since one count indexes both. The first entry
    // is true and needs no mount, so the loop ends even when all the others are off; after 5 the
    // count wraps to 0.
    const std::array<bool, kModeCount> used = {
        true, useHoodCameraMode, useWheelCameraMode, useFixedCameraMode, useCinematicCameraMode, useTopCameraMode};
    do {
        cameraSwitchCount = (cameraSwitchCount + 1) % kModeCount;
        cameraMode = static_cast<CameraMode>(cameraSwitchCount);
    } while (!used[cameraSwitchCount] || !HasMount(cameraMode));
}

void Kivo_Camera::ResetCamera() {
    if (!playerCar || !playerRigid) return;
    // This fallback comes before lastCameraMode is stored, or PlaceView would see a difference and
    // reset again at the next placing. It also lets the switch below use the mount of its mode
    // unchecked.
    if (!HasMount(cameraMode)) cameraMode = CameraMode::TPS;
    lastCameraMode = cameraMode;

    if (fixedCam) fixedCam->canTrackNow = false;
    TPSTiltAngle = 0.0f;
    ClearCollision();
    thisCam->Owner().SetLocalPose({});
    pivot->SetLocalPose({});
    orbitX = orbitY = 0.0f;
    thisCam->orthographic = false;
    thisCam->nearClip = nearClip;
    topRotation.Reset();
    // Cleared before the switch, where HangFrom sets it again for views with a mount.
    hangsFrom = nullptr;
    pulledTo = kInfinity;

    const Object& car = playerCar->Owner();
    switch (cameraMode) {
        case CameraMode::TPS: targetFieldOfView = TPSMinimumFOV; break;
        case CameraMode::FPS: HangFromCar(*hoodCam, hoodCameraFOV); break;
        case CameraMode::WHEEL: HangFromCar(*wheelCam, wheelCameraFOV); break;
        case CameraMode::FIXED:
            HangFrom(fixedCam->Owner(), kFixedFieldOfView);
            fixedCam->canTrackNow = true;
            break;
        case CameraMode::CINEMATIC: HangFrom(*cinematicCam->pivot, kCinematicFieldOfView); break;
        case CameraMode::TOP:
            targetFieldOfView = minimumOrtSize;
            targetPosition = car.Position() + car.Forward() * distanceOffset;
            Owner().SetPosition(car.Position());
            lastYPos = car.Position().y;
            break;
    }
}

void Kivo_Camera::HangFrom(Object& mount, float fieldOfView) {
    hangsFrom = mount;
    turnOnMount = {};
    Owner().SetPose(mount.WorldPose());
    targetFieldOfView = fieldOfView;
}

void Kivo_Camera::HangFromCar(Kivo_CameraMount& mount, float fieldOfView) {
    HangFrom(mount.Owner(), fieldOfView);
    mount.FixShake();
}

// Puts the view of the given mode in its place at once instead of easing. It does not change
// cameraMode, and for a mode without a branch here it sets only the two step times and the field
// of view.
void Kivo_Camera::SnapCamera(CameraMode mode) {
    if (!HasActiveCar()) return;
    viewTime = Time::Delta();
    viewRealTime = Time::RealDelta();
    const Object& car = playerCar->Owner();
    if (mode == CameraMode::TPS) {
        currentRotation = HeadingOf(*playerCar);
        TPS();
        // Uses the share for high speed whatever the speed is: by default 4.5 m behind and 1.5 m
        // up.
        targetPosition = PointBehind(car.Position(), currentRotation * orbitRotation, kShareAtSpeed);
        Owner().SetPosition(targetPosition);
    } else if (mode == CameraMode::TOP) {
        // This and the distance below stay changed after the snap.
        autorotation = false;
        topCameraDistance = kSnappedTopDistance;
        TOP();
        topRotation.Reset();
        Owner().SetRotation(Euler(topCameraAngle));
    } else if (mode == CameraMode::FPS) {
        turnOnMount = orbitRotation;
        Owner().SetRotation(car.Rotation() * orbitRotation);
    }
    // Last, so that a view chosen in a pause is already as wide as the speed makes it.
    thisCam->fieldOfView = targetFieldOfView;
}

Routine Kivo_Camera::AutoFocus(std::vector<Ref<Object>> subjects) {
    if (subjects.empty() && playerCar) subjects.emplace_back(playerCar->Owner());
    float extent = 0.0f;
    // Measured once, before the first wait, so a subject may vanish while the view eases. Several
    // subjects add up.
    for (const Ref<Object>& subject : subjects) extent += LargestExtent(*subject);
    if (extent <= 0.0f) co_return;

    for (float elapsed = 0.0f; elapsed < kFocusTime; elapsed += Time::Delta()) {
        // Over five seconds these small steps cover about 99 per cent of the way.
        TPSDistance = Lerp(TPSDistance, extent * focusDistance, Time::Delta());
        TPSHeight = Lerp(TPSHeight, extent * kHeightPerExtent, Time::Delta());
        co_await NextFrame();
    }
}

void Kivo_Camera::Collision(const kv::Collision& collision) {
    if (!IsRunning() || !isRendering || cameraMode != CameraMode::TPS || collision.contacts.empty()) return;
    const Vec3 normal = collision.contacts.front().normal;
    // Takes out impacts along the rig's up axis: a landing on flat ground with the rig level
    // leaves 0, while a wall hit head-on at 12 m/s keeps all 12.
    const Vec3 velocity = collision.relativeVelocity * (1.0f - std::abs(glm::dot(Owner().Up(), normal)));
    const float knock = glm::length(velocity) * std::abs(glm::dot(normal, Normalized(velocity)));
    if (knock < kWeakestKnock) return;

    collisionVector = Owner().DirectionToLocal(velocity) / 30.0f;
    // At 12 m/s the shift is 12 / 30 * 5 = 2 m. It adds to what is left of earlier knocks, while
    // the turn below replaces the last one.
    collisionPos -= collisionVector * 5.0f;
    collisionRot = Euler(Vec3(collisionVector.z, collisionVector.y, collisionVector.x) * -10.0f);
    targetFieldOfView = thisCam->fieldOfView - std::min(glm::length(collision.relativeVelocity), 15.0f);
    // The weakest knock let through already gives 250, so each one starts at 10.
    index = std::min(knock * 50.0f, 10.0f);
}

void Kivo_Camera::ClearCollision() {
    collisionPos = {};
    collisionRot = {};
}

float Kivo_Camera::GetClampedAngle() const {
    const float yaw = EulerAngles(playerCar->Owner().Rotation()).y;
    // A yaw of 130 is 1.44 quarter turns, which floors to 1 and gives 90.
    const float quadrant = std::floor(yaw / 90.0f) * 90.0f;
    return yaw > quadrant ? quadrant : 0.0f;
}

}  // namespace kv
