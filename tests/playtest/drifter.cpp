#include "playtest/drifter.h"

#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

/// For the stretches between slides, and for the speed at which to enter a bend.
constexpr DrivingStyle kApproach{.cornering = 0.95f, .braking = 0.8f};

// m/s.
constexpr float kEntrySpeed = 22.0f;
constexpr float kStallSpeed = 12.0f;
constexpr float kMostSpeed = 38.0f;

// The wheel is on full lock until the slide nears its widest angle, and beyond it on opposite lock.
constexpr float kWidestSlide = 0.9f;  ///< Radians.
constexpr float kSlipLead = 0.125f;   ///< s.
constexpr float kSlipGain = 3.2f;     ///< Steering input per radian.
constexpr float kFlickUntil = 0.3f;   ///< Radians.

constexpr float kSwingTime = 0.38f;  ///< From reversing the lock until the car turns the other way (s).
constexpr float kSwingGrip = 0.48f;  ///< The share of the grip that a swing can count on.
constexpr float kEdgeGap = 3.3f;     ///< m.
constexpr float kSteepest = 0.3f;    ///< The course against the road's (radians).

}  // namespace

Drifter::Drifter(const Kivo_CarControllerV3& drivenCar, const Route& route)
    : car(drivenCar), racer(car, route, kApproach) {}

DriverControls Drifter::Drive(const RouteProgress& progress, float deltaTime) {
    DriverControls controls = racer.Drive(progress, deltaTime);
    const CarMotion motion(car);
    const RoutePoint& here = progress.Here();
    const float across = TurnBetween(here.forward, motion.course);
    if (!sliding) side = -Sign(progress.Offset() + across * motion.speed * kSwingTime);
    sliding = motion.speed > (sliding ? kStallSpeed : kEntrySpeed) && std::abs(across) < kPi / 2.0f;
    if (!sliding) return controls;

    if (Overshoot(progress, motion) > here.halfWidth - kEdgeGap || side * across > kSteepest) side = -side;
    const float slipAhead = side * (motion.slip + motion.yawRate * kSlipLead);
    controls.steering = side * Clamp((kWidestSlide - slipAhead) * kSlipGain, -1.0f, 1.0f);
    if (controls.brake == 0.0f) controls.throttle = Clamp01(kMostSpeed - motion.speed);
    // A held slide only lets go as the throttle lifts, and only then can the car swing the other way.
    if (car.slideHeld && car.heldSlide * side < 0.0f) controls.throttle = 0.0f;
    // A car that is set up for grip needs the handbrake to bring its tail round.
    const bool flick = !car.applyDriftForce && side * motion.slip > 0.0f && side * motion.slip < kFlickUntil;
    controls.handbrake = flick ? 1.0f : 0.0f;
    return controls;
}

float Drifter::Overshoot(const RouteProgress& progress, const CarMotion& motion) const {
    const RoutePoint& here = progress.Here();
    const float grip = racer.Limits().Cornering(here.surface);
    const auto pull = [&](float seconds) {
        return side * Square(motion.speed) * progress.Road().At(here.distance + motion.speed * seconds).curvature;
    };
    // Everything is measured across the road, towards `side`. A bend that way takes the road along with the car.
    const float turning = grip * Clamp(side * motion.slip / racer.Limits().peakSlip, -1.0f, 1.0f);
    const float speed = side * glm::dot(motion.course, here.right) * motion.speed;
    const float speedAfter = speed + (turning - pull(kSwingTime / 2.0f)) * kSwingTime;
    const float offsetAfter = side * progress.Offset() + (speed + speedAfter) / 2.0f * kSwingTime;
    if (speedAfter <= 0.0f) return -kInfinity;
    const float stopping = std::max(grip * kSwingGrip + pull(2.0f * kSwingTime), 1.0f);
    return offsetAfter + Square(speedAfter) / (2.0f * stopping);
}

}  // namespace kv
