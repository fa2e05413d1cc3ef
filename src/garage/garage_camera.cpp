/*
 * Moves the camera a step each late frame towards targets set by gestures, pointer drags and
 * views. Input changes `dif`, `CamDist` and the roll; `MoveRig` turns these into the orbit rig's
 * pose, and `FollowTarget` eases the rendered camera towards `cameraTargetTransform`. The rig
 * moves first so that the camera follows a pose of the same frame. Much of the state is smoothing
 * velocities, which must persist between frames.
 */
#include "garage/garage_camera.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/pointer.h"

// How the camera moves from frame to frame. Its views are in garage_camera_views.cpp.

namespace kv {
namespace {

constexpr int kHighShadowShaderLevel = 36;
constexpr float kMinPitch = 1.0f;
constexpr float kMaxPitch = 55.0f;
constexpr float kMaxRoll = 15.0f;
constexpr float kDegreesPerTouchPixel = 0.1f;
// Here 29 pixels turn the view by 4 degrees, against 2.9 degrees for a touch drag of that length.
constexpr float kPointerPixelsPerDegree = 7.25f;
constexpr float kZoomPerWheelNotch = 0.92f;
constexpr float kShakeDegrees = 0.1f;
constexpr float kShakeSeconds = 2.0f;
constexpr float kZoomSeconds = 0.3f;
constexpr float kFollowSeconds = 0.5f;
constexpr float kReferenceAspect = 16.0f / 9.0f;

/// What the fingers that are not on the interface did in this frame.
struct Gesture {
    Vec2 drag;           ///< Pixels.
    float twist = 0.0f;  ///< Degrees, anticlockwise.
    float pinch = 1.0f;  ///< Below 1 when they spread.
};

Gesture ReadGesture() {
    std::array<const Touch*, 2> pair{};
    Gesture gesture;
    std::size_t count = 0;
    for (const Touch& touch : Input::Touches()) {
        if (!touch.IsDown() || Pointers::IsHeldByUi(touch.id)) continue;
        if (count < pair.size()) pair[count] = &touch;
        gesture.drag += touch.delta;
        ++count;
    }
    // The mean keeps the speed independent of the number of fingers: two that each move 10 pixels
    // give a drag of 10, not 20. Twist and pinch use only the first two.
    if (count > 0) gesture.drag /= static_cast<float>(count);

    if (count >= pair.size()) {
        const Vec3 now(pair[1]->position - pair[0]->position, 0.0f);
        // Taking away the difference of the two movements rebuilds last frame's finger vector. If
        // the fingers were 100 pixels apart and are now 200, the pinch is 0.5.
        const Vec3 before = now - Vec3(pair[1]->delta - pair[0]->delta, 0.0f);
        gesture.twist = SignedAngle(before, now, kForward);
        // Fingers on the same spot leave the pinch at 1, which avoids a division by zero.
        if (glm::length(now) > 0.0f) gesture.pinch = glm::length(before) / glm::length(now);
    } else if (Input::Wheel() != 0.0f && !IsPointerOverUi()) {
        // Notches multiply: two give 0.92 * 0.92 = 0.8464, and one the other way gives about
        // 1.087.
        gesture.pinch = std::pow(kZoomPerWheelNotch, Input::Wheel());
    }
    return gesture;
}

/// The menus keep their share of the width on a narrow screen, so the car must keep its own.
float WidenedForScreen(float fieldOfView, float aspect) {
    if (aspect >= kReferenceAspect) return fieldOfView;
    // Keeps tan(half the angle) times the aspect constant, and with it the visible width. For 35
    // degrees at 4:3, tan(17.5) = 0.315 grows by 4/3 to 0.420, which gives about 45.6 degrees.
    return 2.0f * std::atan(std::tan(fieldOfView * 0.5f * kDegToRad) * kReferenceAspect / aspect) * kRadToDeg;
}

}  // namespace

void GarageCamera::OnCreate() {
    Graphics::Options().shadowResolution =
        Graphics::kShaderLevel < kHighShadowShaderLevel ? ShadowResolution::Medium : ShadowResolution::High;
    // Overrides the initial value in the class, whose pitch is 5, and must come before `dif.x` is
    // taken from it.
    startView = {155.0f, 8.0f, 0.0f};
    camPos = Owner();
    camOffset = pivot->Children().front();
    dif.x = startView.x;
    toOrtho = GetCamOrtho(startOrtho);
    SetGarageCamView(0.25f);
    SetCameraMode(CameraModes::Cinematic);
    resetView();
}

void GarageCamera::OnStart() {
    gameManager = GameManager::Access;
}

void GarageCamera::OnLateFrame() {
    if (newInput) ReadGestures();
    Shake();
    if (gameManager->GameSettings.Shadows) {
        // A distance of -4 gives 7.5, -7 gives 11.25 and -10 gives 15. `MoveRig` runs later, so
        // this reads the distance applied in the previous frame.
        Graphics::Options().shadowDistance = map(camPos->LocalPosition().z, -4.0f, -10.0f, 7.5f, 15.0f);
    }
    MoveRig();
    FollowTarget();
}

void GarageCamera::ReadGestures() {
    const Gesture gesture = ReadGesture();
    toCameraRotationZ = Clamp(toCameraRotationZ + gesture.twist, -kMaxRoll, kMaxRoll);
    dif.x += gesture.drag.x * kDegreesPerTouchPixel;
    dif.y -= gesture.drag.y * kDegreesPerTouchPixel;
    // Distances are negative, so a factor below 1 brings the camera nearer: -6 * 0.92 = -5.52. The
    // range runs from the farthest value, `x`, to the nearest, `y`.
    CamDist = Clamp(gesture.pinch * CamDist, minMaxCamDist.x, minMaxCamDist.y);
}

void GarageCamera::StartDrag(Vec2 pointer) {
    // Remembering the starting point keeps the first `Drag` from jumping.
    mPos = Vec3(pointer, 0.0f);
    isPointerInZone = true;
}

void GarageCamera::Drag(Vec2 pointer) {
    if (!isPointerInZone) return;
    dif.x -= (pointer.x - mPos.x) / kPointerPixelsPerDegree;
    dif.y += (mPos.y - pointer.y) / kPointerPixelsPerDegree;
    // Moves the reference along, so a call adds only the distance since the last one. The pitch
    // may leave its range here; `MoveRig` clamps it before use.
    mPos = Vec3(pointer, 0.0f);
    LastPlayerInputTime = Time::Now();
}

void GarageCamera::Shake() {
    if (Time::Now() - lastShakeTime > waitTime) {
        additionalShake = shakes.InsideUnitSphere() * kShakeDegrees;
        lastShakeTime = Time::Now();
        // The first wait is the member's initial 4 seconds, later ones are 2.
        waitTime = kShakeSeconds;
    }
    // `ViewMode` mutes the shake without stopping its timer. Only x and y reach the rig, since the
    // roll has its own target.
    shakeRot = ViewMode ? Vec3() : additionalShake;
}

void GarageCamera::MoveRig() {
    const float dt = Time::Delta();
    const Vec3 angles = EulerAngles(camPos->LocalRotation());
    // The distance is applied at once, while the angles are smoothed. The rendered camera softens
    // the jump when it follows.
    camPos->SetLocalPose({{shakePos.x, shakePos.y, CamDist},
                          Euler(SmoothDampAngle(angles.x, shakeRot.x, z4, toRotSpeed, dt),
                                SmoothDampAngle(angles.y, shakeRot.y, z5, toRotSpeed, dt),
                                SmoothDampAngle(angles.z, toCameraRotationZ, z6, toRotSpeed * 0.5f, dt))});

    // Uses the pivot's rotation from before this frame's turn, which is made below.
    CenterPosition->SetLocalPosition({InterpolateXOffset(), CenterPosition->LocalPosition().y, InterpolateZOffset()});
    x = dif.x;
    // The clamped pitch is written back, so dragging past a limit builds up no excess that would
    // have to be dragged back.
    y = dif.y = Clamp(dif.y, kMinPitch, kMaxPitch);
    pivot->SetRotation(Euler(dif.y, dif.x, 0.0f));
    // Must follow the turn: `camOffset` is a child of the pivot and is carried along by it, so its
    // world position is set again afterwards.
    camOffset->SetPosition(camPositionTarget->Position());
}

void GarageCamera::FollowTarget() {
    const float dt = Time::Delta();
    // Overwrites the target every frame, so another field of view takes hold only outside
    // cinematic mode.
    if (inCinematicMode) toFOV = cinematicCamera->fieldOfView;
    // The widening applies to the target only; `toFOV` itself stays free of the screen's shape,
    // and a changed aspect is picked up in the next frame.
    cam->fieldOfView = SmoothDamp(cam->fieldOfView, WidenedForScreen(toFOV, cam->Aspect()), zo1, kZoomSeconds, dt);

    const Vec3 from = EulerAngles(camTransform->Rotation());
    const Vec3 to = EulerAngles(cameraTargetTransform->Rotation());
    camTransform->SetPose(
        {SmoothDamp(camTransform->Position(), cameraTargetTransform->Position(), tempf, kFollowSeconds, dt),
         Euler(SmoothDampAngle(from.x, to.x, cx, kFollowSeconds, dt),
               SmoothDampAngle(from.y, to.y, cy, kFollowSeconds, dt),
               SmoothDampAngle(from.z, to.z, cz, kFollowSeconds, dt))});
}

float GarageCamera::GetCamOrtho(float size) const {
    // Adds nothing at 16:9 and about 0.44 at 4:3.
    return size + kReferenceAspect - cam->Aspect();
}

float GarageCamera::GetOffsetByRotation(float angle, float radius) {
    // For radius 1 this gives 0.5 at 0 degrees, about 0.71 at 45 and 0 at 135.
    return (std::cos(angle) + std::sin(angle)) * radius / 2.0f;
}

float GarageCamera::InterpolateXOffset() const {
    // The same value serves as the x and the z offset. At a yaw of 155 degrees the angle is 245,
    // where cosine and sine add up to about -1.33, so a `centerOffset` of 1 shifts the centre by
    // about 0.66 on both axes. A `centerOffset` of 0 leaves both at zero.
    return -GetOffsetByRotation((EulerAngles(pivot->Rotation()).y + 90.0f) * kDegToRad, centerOffset);
}

}  // namespace kv
