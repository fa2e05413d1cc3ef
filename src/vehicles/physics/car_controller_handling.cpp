#include "engine/physics/rigid_body.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "world/layers.h"

namespace kv {
namespace {

constexpr float kLeastDriftSpeed = 10.0f;  ///< km/h.
constexpr float kDriftPerSlip = 0.75f;
constexpr float kLeastDriftAngle = 0.2f;
constexpr float kGrippingDriftAngle = 0.05f;  ///< Below it the counter-steering leaves the wheels alone.
// Front wheels turned as far as the travel would have no grip left to hold the nose in the slide: as the rear
// wheels catch, the nose swings across into a slide the other way.
constexpr float kTailOutDriftAngle = 0.1f;
constexpr float kCounterSteerReach = 0.7f;  ///< Of the angle between the nose and the travel.

// A held slide. It takes hold once the tail is out under throttle: by a little within a moment of the handbrake, by
// more on power alone, so that a tap of the steering on a straight stays a tap. It lets go when the throttle lifts,
// the car slows, or the tail comes back in. The angles are between the nose and the travel (radians).
constexpr float kSlideHoldFrom = 0.1f;
constexpr float kPowerOverSlide = 0.4f;
constexpr float kSlideHandbrake = 0.5f;
constexpr float kSlideArmTime = 1.0f;  ///< s after the handbrake is let go.
constexpr float kSlideLetGo = 0.08f;
constexpr float kSlideSpun = 1.4f;
constexpr float kLeastSlideSpeed = 30.0f;  ///< km/h.
constexpr float kLeastSlideGas = 0.5f;
// Steering into the slide widens it and tightens the line; steering against it narrows it and opens the line, but
// keeps it wide enough to score. The held angle is reached by a yaw of its own, as a spring and a damper would.
constexpr float kHeldSlide = 0.5f;
constexpr float kSlidePerSteer = 0.1f;
constexpr float kSlideStiffness = 150.0f;  ///< Yaw acceleration per radian off the angle (1/s^2).
constexpr float kSlideDamping = 25.0f;     ///< Yaw acceleration per radian a second that the angle changes (1/s).
/// Of the lock that a key turns the front wheels from the travel in a held slide. More against the slide throws the car
/// across; more into it spins the car onto a line far tighter than the slide's own, so that a player on keys, who can
/// only press or let go, swings between a spiral and a straight.
constexpr float kSteerFromTravel = 0.15f;
constexpr float kSpinningRearGrip = 0.8f;  ///< Of the rear tyres' sideways grip, on full throttle.

constexpr float kSteerHelperDivisor = 1000.0f;
constexpr float kYawRatePerSteer = 3.0f;  ///< The yaw rate that the helper expects of a degree of steering (1/s).
constexpr float kWidestMarker = 45.0f;    ///< Degrees.
constexpr float kMarkerRate = 20.0f;      ///< 1/s.
constexpr float kFullHelpSpeed = 10.0f;   ///< m/s.
constexpr float kLargestYawStep = 10.0f;  ///< Degrees; more is a wrap past north, or a respawn.
const Vec3 kMarkerScale{0.1f, 0.1f, 3.0f};

constexpr float kMostAngularDrag = 10.0f;
constexpr float kAngularDragSpeed = 1000.0f;  ///< km/h.

constexpr float kOverturnedRoll = 60.0f;  ///< Degrees.
constexpr float kResetSpeed = 5.0f;       ///< km/h.
constexpr float kResetDelay = 3.0f;       ///< s.
constexpr float kResetLift = 3.0f;        ///< m.

/// Of a rotation about the up axis alone, in -180..180.
float YawOf(Quat turn) {
    return 2.0f * std::atan2(turn.y, turn.w) * kRadToDeg;
}

float SidewaysSlip(const Ref<Kivo_WheelCollider>& wheel) {
    return wheel->wheelCollider().Contact().sidewaysSlip;
}

void AntiRollBar(RigidBody& body, const WheelCollider& first, const WheelCollider& second, float stiffness) {
    const float force = (second.Compression() - first.Compression()) * stiffness;
    if (first.IsGrounded()) body.AddForceAtPosition(first.Owner().Up() * -force, first.Owner().Position());
    if (second.IsGrounded()) body.AddForceAtPosition(second.Owner().Up() * force, second.Owner().Position());
}

}  // namespace

float Kivo_CarControllerV3::_counterSteerInput() const {
    if (!applyCounterSteering) return 0.0f;
    // A held slide has the front wheels follow the travel, and the steering turns them from there.
    if (slideHeld) return -heldSlide * kRadToDeg / std::max(steerAngle, 1.0f);
    return Sign(driftAngle) * std::max(std::abs(driftAngle) - kGrippingDriftAngle, 0.0f) * counterSteeringFactor;
}

float Kivo_CarControllerV3::_steerInput() const {
    if (slideHeld) return _counterSteerInput() + steerInput * kSteerFromTravel;
    const float input = steerInput + _counterSteerInput();
    const bool countering = steerInput * driftAngle > 0.0f && std::abs(driftAngle) > kTailOutDriftAngle;
    if (!gentleCounterSteer || !countering) return input;
    const float most = kCounterSteerReach * std::abs(angle) * kRadToDeg / std::max(steerAngle, 1.0f);
    return Clamp(input, -most, most);
}

void Kivo_CarControllerV3::SteeringLock() {
    const float fastness = speed < highspeedsteerAngleAtspeed ? speed / highspeedsteerAngleAtspeed : 1.0f;
    steerAngle = Lerp(orgSteerAngle, highspeedsteerAngle, fastness);
}

void Kivo_CarControllerV3::AntiRollBars() {
    const WheelCollider& frontLeft = FrontLeftWheelCollider->wheelCollider();
    const WheelCollider& frontRight = FrontRightWheelCollider->wheelCollider();
    const WheelCollider& rearLeft = RearLeftWheelCollider->wheelCollider();
    const WheelCollider& rearRight = RearRightWheelCollider->wheelCollider();
    AntiRollBar(*rigid, frontLeft, frontRight, antiRollFrontHorizontal);
    AntiRollBar(*rigid, rearLeft, rearRight, antiRollRearHorizontal);
    AntiRollBar(*rigid, frontLeft, rearLeft, antiRollVertical);
    AntiRollBar(*rigid, frontRight, rearRight, antiRollVertical);
}

void Kivo_CarControllerV3::DriftVariables() {
    const WheelContact& contact = RearRightWheelCollider->wheelCollider().Contact();
    driftAngle = speed > kLeastDriftSpeed ? contact.sidewaysSlip * kDriftPerSlip : 0.0f;
    driftingNow = std::abs(driftAngle) > kLeastDriftAngle && contact.layer == Layer::kDriftSurface;
}

void Kivo_CarControllerV3::SteerHelper() {
    if (CreateSteerMarkers()) return;
    const auto grounded = [](const Ref<Kivo_WheelCollider>& wheel) { return wheel->wheelCollider().IsGrounded(); };
    if (std::all_of(allWheelColliders.begin(), allWheelColliders.end(), grounded)) FollowSteering(kSteerHelperDivisor);
}

bool Kivo_CarControllerV3::CreateSteerMarkers() {
    if (steeringDirection && velocityDirection) return false;
    if (!steeringDirection) steeringDirection = Owner().AddChild("Steering Direction", {1.0f, 2.0f, 0.0f});
    if (!velocityDirection) velocityDirection = Owner().AddChild("Velocity Direction", {-1.0f, 2.0f, 0.0f});
    steeringDirection->SetLocalScale(kMarkerScale);
    velocityDirection->SetLocalScale(kMarkerScale);
    return true;
}

/// Yaws the car towards the rate of turn that the front wheels ask for, and lets its travel follow its nose.
void Kivo_CarControllerV3::FollowSteering(float divisor) {
    const float forwardSpeed = ForwardSpeed();
    velocityAngle = rigid->AngularVelocity().y * Clamp(forwardSpeed, -1.0f, 1.0f) * kRadToDeg;
    const Quat turning = AngleAxis(Clamp(velocityAngle / kYawRatePerSteer, -kWidestMarker, kWidestMarker), kUp);
    velocityDirection->SetLocalRotation(
        Lerp(velocityDirection->LocalRotation(), turning, Time::kPhysicsStep * kMarkerRate));
    const float steer = FrontLeftWheelCollider->wheelCollider().steerAngle;
    steeringDirection->SetLocalRotation(AngleAxis(steer, kUp));

    const float gap = steer - YawOf(velocityDirection->LocalRotation());
    const float help =
        steerHelperAngularVelStrength * gap * Clamp(forwardSpeed, -kFullHelpSpeed, kFullHelpSpeed) / divisor;
    rigid->AddRelativeTorque(kUp * help, ForceMode::VelocityChange);

    const float yaw = EulerAngles(rigid->Rotation()).y;
    if (std::abs(oldRotation - yaw) < kLargestYawStep) {
        rigid->SetVelocity(AngleAxis((yaw - oldRotation) * steerHelperLinearVelStrength * 0.5f, kUp) *
                           rigid->Velocity());
    }
    oldRotation = yaw;
}

void Kivo_CarControllerV3::TractionHelper() {
    const Vec3 up = Owner().Up();
    const Vec3 travel = Normalized(ProjectOnPlane(rigid->Velocity(), up));
    angle = -std::asin(Clamp(glm::dot(glm::cross(Owner().Forward(), travel), up), -1.0f, 1.0f));
    angularVelo = rigid->AngularVelocity().y;

    const float loosened = 1.0f - Clamp01(tractionHelperStrength * std::abs(angularVelo));
    for (Kivo_WheelCollider* wheel : {&*FrontLeftWheelCollider, &*FrontRightWheelCollider}) {
        wheel->tractionHelpedSidewaysStiffness = angle * wheel->wheelCollider().steerAngle < 0.0f ? loosened : 1.0f;
    }
}

void Kivo_CarControllerV3::AngularDragHelper() {
    rigid->angularDrag = Lerp(0.0f, kMostAngularDrag, speed * angularDragHelperStrength / kAngularDragSpeed);
}

void Kivo_CarControllerV3::ESPCheck() {
    frontSlip = SidewaysSlip(FrontLeftWheelCollider) + SidewaysSlip(FrontRightWheelCollider);
    rearSlip = SidewaysSlip(RearLeftWheelCollider) + SidewaysSlip(RearRightWheelCollider);
    underSteering = std::abs(frontSlip) >= ESPThreshold;
    overSteering = std::abs(rearSlip) >= ESPThreshold;
    ESPAct = underSteering || overSteering;
}

void Kivo_CarControllerV3::DriftTorque() {
    rigid->AddRelativeTorque(kUp * (steerInput * _gasInput() * static_cast<float>(direction)), ForceMode::Acceleration);
    if (holdSlide) HoldSlide();
}

void Kivo_CarControllerV3::HoldSlide() {
    const Vec3 forward = Owner().Forward();
    const Vec3 velocity = rigid->Velocity();
    const float travelYaw = std::atan2(velocity.x, velocity.z);
    const float slide = std::remainder(std::atan2(forward.x, forward.z) - travelYaw, 2.0f * kPi);
    // The travel turned since the last step only counts when the slide was held in it.
    const float travelRate =
        slideHeld ? std::remainder(travelYaw - lastTravelYaw, 2.0f * kPi) / Time::kPhysicsStep : 0.0f;
    lastTravelYaw = travelYaw;

    // The pedal, not what reaches the wheels: a gear change does not end a slide.
    const float gas = Clamp01(gasInput);
    const bool rearGrounded =
        RearLeftWheelCollider->wheelCollider().IsGrounded() && RearRightWheelCollider->wheelCollider().IsGrounded();
    const bool going = direction == 1 && speed > kLeastSlideSpeed && gas > kLeastSlideGas && rearGrounded &&
                       std::abs(slide) < kSlideSpun;
    slideArmed = handbrakeInput > kSlideHandbrake ? kSlideArmTime : std::max(slideArmed - Time::kPhysicsStep, 0.0f);
    const bool wasHeld = slideHeld;
    const float takesHoldFrom = slideArmed > 0.0f ? kSlideHoldFrom : kPowerOverSlide;
    slideHeld = going && std::abs(slide) > (wasHeld ? kSlideLetGo : takesHoldFrom);
    heldSlide = slideHeld ? slide : 0.0f;

    const float rearGrip = slideHeld ? Lerp(1.0f, kSpinningRearGrip, gas) : 1.0f;
    RearLeftWheelCollider->tractionHelpedSidewaysStiffness = rearGrip;
    RearRightWheelCollider->tractionHelpedSidewaysStiffness = rearGrip;
    if (!slideHeld) return;
    const float side = Sign(slide);
    const float target = side * (kHeldSlide + kSlidePerSteer * Clamp(steerInput * side, -1.0f, 1.0f));
    const float slideRate = wasHeld ? rigid->AngularVelocity().y - travelRate : 0.0f;
    rigid->AddRelativeTorque(kUp * (kSlideStiffness * (target - slide) - kSlideDamping * slideRate),
                             ForceMode::Acceleration);
}

void Kivo_CarControllerV3::PlaceCenterOfMass() {
    // The way through world space would give a slightly different point in every step.
    if (COM)
        rigid->SetCenterOfMass(COM->Parent() == &Owner() ? COM->LocalPosition()
                                                         : Owner().PointToLocal(COM->Position()));
}

bool Kivo_CarControllerV3::IsOverturned() const {
    const float roll = EulerAngles(rigid->Rotation()).z;
    return roll > kOverturnedRoll && roll < 360.0f - kOverturnedRoll;
}

void Kivo_CarControllerV3::ResetCar() {
    if (speed >= kResetSpeed || rigid->IsKinematic() || !KivoSettings().autoReset || !IsOverturned()) return;
    resetTime += Time::Delta();
    if (resetTime <= kResetDelay) return;
    rigid->Teleport({rigid->Position() + kUp * kResetLift, AngleAxis(EulerAngles(rigid->Rotation()).y, kUp)});
    resetTime = 0.0f;
}

}  // namespace kv
