/*
 * Works out one frame of the hood view or of the other chase views. ChaseStep sets `temp` above
 * the car, lets the look-ahead shift it, turns the pivot and then eases the pivot towards `temp`;
 * the classic view ignores `temp` and stays on the car. Each smoothing keeps its velocity in a
 * member between frames, and the views share some of these, so a change of view carries the motion
 * on.
 */
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "vehicles/input/tilt_input.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"
#include "world/cameras/cam_follow.h"

namespace kv {
namespace {

constexpr float kLookAhead = 16.0f;          // m
constexpr float kFullLookAheadShare = 0.5f;  // Of the top speed.
constexpr float kDriftLookAheadDelay = 1.3f;

constexpr float kSteeringLean = 3.0f;  // Degrees at full lock.
constexpr float kMinClassicPitch = -2.0f;
constexpr float kMaxClassicPitch = 90.0f;
constexpr float kMaxClassicRoll = 15.0f;
constexpr float kRollPerTilt = -20.0f;
constexpr float kMaxTiltRoll = 25.0f;

// Smoothing times (s)
constexpr float kWheelTime = 0.1f;
constexpr float kClassicLeanTime = 0.2f;
constexpr float kTiltTime = 0.15f;
constexpr float kHeightTime = 0.1f;

/// Over the lock at a standstill; 0 for a car that cannot steer.
float ShareOfLock(const Kivo_CarControllerV3& vehicle, float angle) {
    // Keeps the sign of the angle: -20 degrees with a lock of 40 gives -0.5.
    return vehicle.orgSteerAngle > 0.0f ? angle / vehicle.orgSteerAngle : 0.0f;
}

}  // namespace

void CamFollow::HoodStep() {
    if (!HoodCamPosition) return;
    newRotation = EulerAngles(HoodCamPosition->Rotation());
    temp = HoodCamPosition->Position();

    // Half the steering is added: wheels at 30 degrees turn the view by 15.
    const float yaw = newRotation.y + (previzRotation ? FrontWheelAngle() * 0.5f : 0.0f);
    Vec3 angles = EulerAngles(myTransform->Rotation());
    angles.x = SmoothDampAngle(angles.x, newRotation.x, anglesVelocity.x, rotationSpeed, Time::Delta());
    angles.y = SmoothDampAngle(angles.y, yaw, anglesVelocity.y, rotationSpeed, Time::RealDelta());
    angles.z = SmoothDampAngle(angles.z, newRotation.z, anglesVelocity.z, rotationSpeed, Time::Delta());
    // The position is copied unsmoothed, so the camera cannot lag behind its mount; only the
    // angles are eased.
    myTransform->SetPose({temp, Euler(angles)});

    fov = FieldOfViewAt(SpeedShare());
    cam->fieldOfView = SmoothDamp(cam->fieldOfView, fov, fovVelocity, camZoomSpeed, Time::Delta());
}

void CamFollow::ChaseStep() {
    // Must precede LookAhead, which adds to it.
    temp = AboveCar();
    if (zoom) ZoomWithSpeed();
    if (previz) LookAhead();
    TurnPivot();
    if (CamType == CameraType::Classic) {
        ClassicStep();
    } else {
        pivotTransform->SetPosition(
            SmoothDamp(pivotTransform->Position(), temp, positionVelocity, speed, Time::Delta()));
    }
}

void CamFollow::ZoomWithSpeed() {
    // While a zone holds the zoom, `tof` and `fov` keep the values they have, and the easing below
    // still runs towards them.
    if (!isBusy) {
        // A drift scales down the widening: at half the top speed, an angle of 20 with a lock of
        // 40 gives a share of 0.25, so the default range yields 13.125 degrees instead of 13.75.
        const float drift = vehicle->driftingNow ? ShareOfLock(*vehicle, vehicle->driftAngle) : 1.0f;
        tof = Lerp(MinMaxOrtho.x, MinMaxOrtho.y, SpeedShare());
        fov = FieldOfViewAt(SpeedShare() * drift);
    }
    if (cam->orthographic) {
        cam->orthographicSize = SmoothDamp(cam->orthographicSize, tof, orthoVelocity, camZoomSpeed, Time::Delta());
    } else {
        cam->fieldOfView = SmoothDamp(cam->fieldOfView, fov, fovVelocity, camZoomSpeed, Time::Delta());
    }
}

void CamFollow::LookAhead() {
    velocityNorm = Normalized(r->Velocity());
    const float delay = vehicleManager && vehicleManager->DriftMode ? kDriftLookAheadDelay : 1.0f;
    // The full 16 m is reached at half the top speed, or at 65% in drift mode. At a quarter of the
    // top speed the reach is 8 m, or about 6.2 m in drift mode.
    const float reach = kLookAhead * Clamp01(SpeedShare() / (kFullLookAheadShare * delay));
    temp += Vec3(velocityNorm.x, 0.0f, velocityNorm.z) * reach;
}

void CamFollow::TurnPivot() {
    // Runs before the early return, so the smoothed angle stays current even when no axis is
    // followed.
    wheelRotAngle = SmoothDamp(wheelRotAngle, FrontWheelAngle(), wheelVelocity, kWheelTime, Time::Delta());
    if (!x && !y && !z) return;

    const bool classic = CamType == CameraType::Classic;
    const Vec3 carAngles = EulerAngles(car->Rotation());
    Vec3 times(rotationSpeed);
    newRotation = {};
    // Steering counts by speed, so turning the wheels at a standstill does not swing the view: a
    // yaw of 90 with wheels at 20 gives 100 at half the top speed.
    if (y) newRotation.y = carAngles.y + (classic || previzRotation ? wheelRotAngle : 0.0f) * SpeedShare();
    if (x && classic) {
        // DeltaAngle makes the angle signed first. A pitch of 350 becomes -10 and is clamped to
        // -2; clamped directly, it would end at 90.
        newRotation.x = Clamp(DeltaAngle(0.0f, carAngles.x), kMinClassicPitch, kMaxClassicPitch);
        times.x = kClassicLeanTime;
    } else if (x) {
        // The absolute value makes left and right lock pitch the view the same way, by 1.5 degrees
        // at half lock.
        newRotation.x = -kSteeringLean * std::abs(ShareOfLock(*vehicle, wheelRotAngle));
    }
    if (z && classic) {
        newRotation.z = Clamp(DeltaAngle(0.0f, carAngles.z), -kMaxClassicRoll, kMaxClassicRoll);
        times.z = kClassicLeanTime;
    } else if (z) {
        newRotation.z = -kSteeringLean * std::abs(vehicle->steerInput);
    }

    Vec3 angles = EulerAngles(pivotTransform->Rotation());
    // An axis that is not followed still has a wanted angle of 0, so it eases back to level.
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] =
            SmoothDampAngle(angles[axis], newRotation[axis], anglesVelocity[axis], times[axis], Time::Delta());
    }
    pivotTransform->SetRotation(Euler(angles));
}

void CamFollow::ClassicStep() {
    // Goes to the camera's own object, apart from the pivot's roll. The limit of 25 degrees is met
    // at a tilt of 1.25.
    const float roll = Clamp(kRollPerTilt * GyroInput::GetGyroInputZ(), -kMaxTiltRoll, kMaxTiltRoll);
    Vec3 angles = EulerAngles(camTransform->LocalRotation());
    angles.z = SmoothDampAngle(angles.z, roll, tiltVelocity, kTiltTime, Time::Delta());
    camTransform->SetLocalRotation(Euler(angles));

    Vec3 offset = myTransform->LocalPosition();
    // Only z changes, so the view's height and sideways offset stay; with the default range the
    // rig moves 1 m closer by top speed.
    offset.z =
        SmoothDamp(offset.z, Lerp(zPosMinMax.x, zPosMinMax.y, SpeedShare()), distanceVelocity, speed, Time::Delta());
    myTransform->SetLocalPosition(offset);

    Vec3 position = car->Position();
    // Only the height is eased, which softens bumps; x and z follow the car exactly.
    position.y = SmoothDamp(pivotTransform->Position().y, position.y, positionVelocity.y, kHeightTime, Time::Delta());
    pivotTransform->SetPosition(position);
    if (Shaking) ShakingBehaviour();
}

}  // namespace kv
