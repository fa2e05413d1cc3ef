/*
 * Works out from the car's motion where a chase camera stands, how it leans and how wide it sees.
 * Track must run before PlaceBehind, which uses its smoothed speed and sideways velocity; Track in
 * turn eases the picture to the field of view that PlaceBehind chose last.
 */
#include "vehicles/physics/chase_view.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {
namespace {

constexpr float kEaseRate = 5.0f;        // 1/s
constexpr float kSettleRate = 10.0f;     // 1/s
constexpr float kClosestSpeed = 100.0f;  // km/h
constexpr float kWidestSpeed = 150.0f;   // km/h
constexpr float kFullTiltSlide = 50.0f;  // m/s

}  // namespace

Quat ChaseView::HeadingOf(const Kivo_CarControllerV3& car) {
    return car.Owner().Rotation() * AngleAxis(car.direction == 1 ? 0.0f : 180.0f, kUp);
}

void ChaseView::SettlePivot(Object& pivot, float deltaTime) {
    const float step = kSettleRate * deltaTime;
    pivot.SetLocalPose({Lerp(pivot.LocalPosition(), Vec3(0.0f), step), Lerp(pivot.LocalRotation(), Quat(), step)});
}

void ChaseView::Track(const Kivo_CarControllerV3& car, float& fieldOfView) {
    playerSpeed = Lerp(playerSpeed, car.speed, kEaseRate * Time::Delta());
    playerVelocity = car.Owner().DirectionToLocal(car.rigid->Velocity());
    fieldOfView = Lerp(fieldOfView, targetFieldOfView, kEaseRate * Time::Delta());
}

Vec3 ChaseView::PointBehind(Vec3 carPosition, Quat heading, float share) const {
    return carPosition - heading * kForward * TPSDistance * share + kUp * TPSHeight * share;
}

void ChaseView::PlaceBehind(const Kivo_CarControllerV3& car, Quat heading, Object& rig) {
    const Object& body = car.Owner();
    const float slide = playerVelocity.x;
    // Sliding right at 10 m/s gives -15 * 0.2 * 2 = -6, which becomes a roll of 6 degrees. With
    // the default settings the full 15 are reached at 25 m/s, and the clamp on the roll holds them
    // there.
    TPSTiltAngle =
        Lerp(0.0f, TPSTiltMaximum * Clamp(-slide, -1.0f, 1.0f), std::abs(slide) / kFullTiltSlide) * TPSTiltMultiplier;

    // At 50 km/h the share is 0.875, so by default the rig stands 5.25 m behind and 1.75 m up.
    const float share = Lerp(1.0f, kShareAtSpeed, car.rigid->Speed() * kKmhPerMps / kClosestSpeed);
    targetPosition = PointBehind(body.Position(), heading, share);
    const float toFrontWheel = glm::distance(body.Position(), car.FrontLeftWheelCollider->Owner().Position());
    const Quat aim = LookRotation(body.Position() + body.Forward() * toFrontWheel - targetPosition);

    const float pitch = TPSPitchAngle * Lerp(1.0f, kShareAtSpeed, playerSpeed / kClosestSpeed);
    const float roll = Clamp(-TPSTiltAngle, -TPSTiltMaximum, TPSTiltMaximum) + TPSYawAngle;
    // The offsets come after aiming, so they shift the view without turning it back to the car.
    rig.SetPose({targetPosition + aim * Vec3(TPSOffsetX, TPSOffsetY, 0.0f), aim * Euler(pitch, 0.0f, roll)});
    targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, std::abs(playerSpeed) / kWidestSpeed);
}

}  // namespace kv
