#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_camera.h"
#include "vehicles/physics/kivo_camera_mounts.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_settings.h"

namespace kv {
namespace {

constexpr float kUndampedStart = 1.0f;  // Game seconds since start-up.
constexpr float kHoodTurnRate = 50.0f;  // 1/s
/// The view is pulled in at once, and lets out again no faster than this, so that a post flicking past does not
/// make it jump back and forth (m/s).
constexpr float kLetOutSpeed = 6.0f;
/// Room kept beyond the smallest ball around the near plane (m).
constexpr float kNearPlaneSkin = 0.05f;
/// The line along which the view is pulled in starts at least this high over the car, clear of the road (m).
constexpr float kLowestPull = 1.2f;

constexpr float kOrbitHoldTime = 2.0f;      // s
constexpr float kOrbitReturnSpeed = 25.0f;  // km/h

const Vec3 kTopAngles{30.0f, 0.0f, 0.0f};
constexpr float kWidestTopSpeed = 100.0f;  // km/h
constexpr float kTopHeightTime = 0.5f;     // s

}  // namespace

void Kivo_Camera::StepView() {
    if (hangsFrom) Owner().SetPose(hangsFrom->WorldPose());
    switch (cameraMode) {
        case CameraMode::TPS:
            TPS();
            if (useOrbitInTPSCameraMode) ORBIT();
            break;
        case CameraMode::FPS:
            FPS();
            if (useOrbitInHoodCameraMode) ORBIT();
            break;
        case CameraMode::WHEEL: WHEEL(); break;
        case CameraMode::FIXED: FIXED(); break;
        case CameraMode::CINEMATIC: CINEMATIC(); break;
        case CameraMode::TOP: TOP(); break;
    }
}

void Kivo_Camera::TPS() {
    if (playerCar->direction != lastDirection) {
        direction = playerCar->direction;
        orbitX = orbitY = 0.0f;
    }
    lastDirection = playerCar->direction;

    wantedRotation = HeadingOf(*playerCar);
    const float follow = Time::Now() <= kUndampedStart ? 1.0f : 1.0f - std::exp(-TPSRotationDamping * viewTime);
    currentRotation = Lerp(currentRotation, wantedRotation, follow);
    PlaceBehind(*playerCar, currentRotation * orbitRotation, Owner());

    ClearCollision();
    SettlePivot(*pivot, viewTime);
    if (useOcclusion) OccludeRay();
}

void Kivo_Camera::FPS() {
    turnOnMount = Lerp(turnOnMount, orbitRotation, kHoodTurnRate * viewTime);
    Owner().SetRotation(playerCar->Owner().Rotation() * turnOnMount);
}

void Kivo_Camera::WHEEL() {
    if (useOcclusion && Occluding()) cameraMode = CameraMode::TPS;
}

void Kivo_Camera::FIXED() {
    if (fixedCam->Owner().Parent()) fixedCam->Owner().SetParent(nullptr);
    if (useOcclusion && Occluding()) fixedCam->ChangePosition();
}

void Kivo_Camera::CINEMATIC() {
    if (cinematicCam->Owner().Parent()) cinematicCam->Owner().SetParent(nullptr);
    targetFieldOfView = cinematicCam->targetFOV;
    if (useOcclusion && Occluding()) cameraMode = CameraMode::TPS;
}

void Kivo_Camera::TOP() {
    const Object& car = playerCar->Owner();
    thisCam->orthographic = useOrthoForTopCamera;
    if (useOrthoForTopCamera) thisCam->nearClip = orthoNearClip;
    targetFieldOfView = Lerp(minimumOrtSize, maximumOrtSize, std::abs(playerSpeed) / kWidestTopSpeed);
    thisCam->orthographicSize = targetFieldOfView;

    distanceOffset =
        Lerp(minimumZDistanceOffset, maximumZDistanceOffset, InverseLerp(0.0f, playerCar->orgMaxSpeed, playerSpeed));
    targetPosition = car.Position() + car.Forward() * distanceOffset;
    const float height = SmoothDamp(lastYPos, car.Position().y, yPosRef, kTopHeightTime, viewRealTime);
    lastYPos = car.Position().y;

    topCameraAngle = kTopAngles;
    const Vec3 wanted = topCameraAngle + kUp * (autorotation ? EulerAngles(car.Rotation()).y : 0.0f);
    const Vec3 angles = topRotation.SmoothDampAngle(EulerAngles(Owner().Rotation()), wanted, autorotationSpeed);
    Owner().SetPose({{targetPosition.x, height, targetPosition.z}, Euler(angles)});
    pivot->SetLocalPosition(kForward * -topCameraDistance);
}

void Kivo_Camera::ORBIT() {
    orbitY = Clamp(orbitY, minOrbitY, maxOrbitY);
    if (std::abs(orbitX) > 360.0f) orbitX -= 360.0f * Sign(orbitX);
    orbitRotation = Lerp(orbitRotation, Euler(orbitY, orbitX, 0.0f), orbitSmooth * viewTime);

    if (orbitX != oldOrbitX || orbitY != oldOrbitY) {
        orbitResetTimer = kOrbitHoldTime;
    } else if (orbitResetTimer > 0.0f) {
        orbitResetTimer -= viewTime;
    }
    if (playerSpeed >= kOrbitReturnSpeed && orbitResetTimer <= 0.0f) orbitX = orbitY = 0.0f;
    oldOrbitX = orbitX;
    oldOrbitY = orbitY;
}

void Kivo_Camera::OccludeRay() {
    // The near plane, not just the eye, has to stay out of whatever stands between the car and the view: a ball
    // around it is drawn in from over the car towards where it would be, and stops short of the first solid thing.
    const Object& car = playerCar->Owner();
    const Object& eye = thisCam->Owner();
    const Vec3 wanted = eye.Position() + eye.Forward() * thisCam->nearClip;
    const Vec3 from = car.Position() + kUp * std::max(kLowestPull, wanted.y - car.Position().y);
    const float radius = glm::length(thisCam->HalfExtent(thisCam->nearClip, thisCam->Aspect())) + kNearPlaneSkin;
    const float length = glm::distance(from, wanted);
    const auto hit =
        Physics::SphereCast(from, wanted, radius, {.layers = occlusionLayerMask, .ignored = &car, .bodies = false});
    const float clear = hit ? hit->distance : length;
    pulledTo = std::min(clear, pulledTo + kLetOutSpeed * Time::Delta());
    if (pulledTo >= length) return;
    Owner().SetPosition(Owner().Position() + from + (wanted - from) * (pulledTo / length) - wanted);
}

bool Kivo_Camera::Occluding() const {
    const Object& car = playerCar->Owner();
    const LayerMask allButCars = ~MaskOf(Kivo_Settings::Instance().KivoLayer);
    return Physics::Linecast(car.Position(), Owner().Position(), {allButCars, &car}).has_value();
}

}  // namespace kv
