/*
 * Turns throttle, brake and clutch into engine revs, wheel torque and gear changes. `TorqueCurve`
 * has to run first, because `Engine` and `ApplyMotorTorque` look up its tables by `currentGear`.
 * The clutch ties the parts together: open, it lets the throttle raise the revs and keeps torque
 * from the wheels; closed, the revs follow the rear wheels. `GearBox` picks a gear by speed and
 * starts `ChangeGear`, which holds `changingGear` over several frames.
 */
#include "vehicles/physics/legacy/kivo_car_controller_v3_old.h"

#include "engine/base/containers.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/physics/kivo_wheel_collider.h"

namespace kv {
namespace {

constexpr float kStarterTime = 1.0f;  ///< s.
constexpr float kRpmPerStep = 100.0f;

// Of the engine's limit.
constexpr float kHighestRevs = 1.1f;
constexpr float kLimiterCut = 1.05f;

constexpr float kLeastTcsRpm = 100.0f;
constexpr float kTcsSlip = 0.25f;
constexpr float kLeastBrake = 0.1f;
constexpr float kPerCent = 100.0f;

constexpr float kPullAwaySpeed = 10.0f;  ///< Up to here the clutch slips (km/h).
constexpr float kDirectionSpeed = 1.0f;  ///< The direction changes only when slower than this (m/s).

// Of a gear's speed.
constexpr float kShiftUpShare = 0.9f;
// Well below the upward share, so that a shift is not undone at once: if first gear's speed is 50
// km/h, it shifts up at 45 and comes back only below 25.
constexpr float kShiftDownShare = 0.5f;

// Maps wheel speed to a torque factor. First gear starts at 2 and fades to 0 at its shift speed.
// Higher gears pull weakly from rest and turn negative when overrun, so the gear itself holds the
// car back. The second of four gears at a top speed of 200 gets the keys (0, 0.525), (25, 0.875),
// (100, 0.15) and (200, -3).
Curve CurveOfGear(int index, int count, float shiftSpeed, float topSpeed) {
    if (index == 0) return {{0.0f, 2.0f}, {shiftSpeed / 3.0f, 1.0f}, {shiftSpeed, 0.0f}};
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    return {{0.0f, Lerp(1.0f, 0.05f, to)},
            {topSpeed * 0.5f * from, Lerp(1.0f, 0.5f, from)},
            {topSpeed * to, 0.15f},
            {2.0f * topSpeed * to, -3.0f}};
}

}  // namespace

// The engine

void Kivo_CarControllerV3_old::StartEngine() {
    if (!engineStarting) StartRoutine(RunStarter());
}

Routine Kivo_CarControllerV3_old::RunStarter() {
    engineStarting = true;
    PlayOnce("Engine Start AudioSource", 5.0f, 10.0f, engineStartClip);
    co_await Seconds(kStarterTime);
    // The base class's version has to be named, since this class's `StartEngine` hides it.
    Kivo_CarControllerV3::StartEngine(/*instantStart=*/true);
    // The flag outlasts the start by a second. Until then `KillOrStartEngine` takes its starting
    // branch, which does nothing, so a repeated press cannot kill the fresh engine.
    co_await Seconds(kStarterTime);
    engineStarting = false;
}

void Kivo_CarControllerV3_old::KillOrStartEngine() {
    if (engineRunning && !engineStarting) {
        KillEngine();
    } else {
        StartEngine();
    }
}

float Kivo_CarControllerV3_old::RearWheelSpeed() const {
    return (RearLeftWheelCollider->wheelRPMToSpeed + RearRightWheelCollider->wheelRPMToSpeed) / 2.0f;
}

void Kivo_CarControllerV3_old::SteeringLock() {
    // 0 at rest, 1 from the high-speed mark on. At half that speed ease-out gives 0.71 and ease-in
    // 0.29; with no flag set the lock narrows linearly.
    float t = Clamp01(speed / highspeedsteerAngleAtspeed);
    if (useEaseOut) {
        t = std::sin(t * kPi / 2.0f);
    } else if (useEaseIn) {
        t = 1.0f - std::cos(t * kPi / 2.0f);
    } else if (useSmoothInOut) {
        t = SmoothRamp(0.0f, 1.0f, t);
    }
    steerAngle = Lerp(orgSteerAngle, highspeedsteerAngle, t);
}

void Kivo_CarControllerV3_old::Engine() {
    SteeringLock();
    const float highest = maxEngineRPM * kHighestRevs;
    // The wheels' share of the gear's speed. Multiplying by the direction makes reversing count as
    // positive, while rolling against the gear clamps to 0. With the clutch closed, half the
    // gear's speed asks for 0.55 of the rev limit.
    const float driven =
        Clamp01((1.0f - clutchInput) * RearWheelSpeed() * static_cast<float>(direction) / gearSpeed.at(currentGear));
    const float wanted = highest * Clamp01(driven + _gasInput() * clutchInput + idleInput);
    // The fuel factor is applied last, so 0 drops the raw revs in a single step; only the
    // smoothing below lets `engineRPM` run down gradually.
    rawEngineRPM = Clamp(MoveTowards(rawEngineRPM, wanted, kRpmPerStep * engineInertia), 0.0f, highest) * fuelInput;
    engineRPM = Lerp(engineRPM, rawEngineRPM, Lerp(5.0f, 50.0f, rawEngineRPM / maxEngineRPM) * Time::kPhysicsStep);
    AllowReverse(autoReverse);
}

void Kivo_CarControllerV3_old::RevLimiter() {
    // Between the two limits the cut keeps its state, which stops it from flickering: with a limit
    // of 7000 it sets in at 7350 and ends below 7000.
    if (useRevLimiter && engineRPM >= maxEngineRPM * kLimiterCut) {
        cutGas = true;
    } else if (engineRPM < maxEngineRPM) {
        cutGas = false;
    }
}

// The wheels

void Kivo_CarControllerV3_old::DriveWheels() {
    // The share is not split between left and right: 0.5 gives each of the four wheels half of
    // `engineTorque`.
    const std::array rearShares{0.0f, 1.0f, 0.5f, biasedWheelTorque / kPerCent};  // By `WheelType`.
    const float rear = rearShares.at(static_cast<std::size_t>(_wheelTypeChoise));
    ApplyMotorTorque(*FrontLeftWheelCollider, engineTorque * (1.0f - rear));
    ApplyMotorTorque(*FrontRightWheelCollider, engineTorque * (1.0f - rear));
    ApplyMotorTorque(*RearLeftWheelCollider, engineTorque * rear);
    ApplyMotorTorque(*RearRightWheelCollider, engineTorque * rear);
    if (!applyEngineTorqueToExtraRearWheelColliders) return;
    for (const auto& wheel : ExtraRearWheelsCollider) {
        // The extra wheels divide one full `engineTorque` among them, on top of what the main
        // wheels get.
        ApplyMotorTorque(*wheel, engineTorque / static_cast<float>(ExtraRearWheelsCollider.size()));
    }
}

void Kivo_CarControllerV3_old::ApplyMotorTorque(Kivo_WheelCollider& wheel, float torque) {
    WheelCollider& collider = wheel.wheelCollider();
    // The zero must be written, or the collider would keep its last torque. Returning here leaves
    // `TCSAct` and `currentEngineTorque` to the driven wheels.
    if (torque == 0.0f) {
        collider.motorTorque = 0.0f;
        return;
    }
    const float slip = collider.Contact().forwardSlip;
    TCSAct = TCS && std::abs(collider.Rpm()) >= kLeastTcsRpm && slip > kTcsSlip;
    // A slip of 0.4 at strength 1 leaves 60% of the torque.
    if (TCSAct) torque *= 1.0f - Clamp01(slip * TCSStrength);
    if (speed > maxspeed || !engineRunning) torque = 0.0f;

    // A car that has been held has no boost input at all, which must not leave it without torque.
    const float boost = std::max(_boostInput(), 1.0f);
    // Used twice: it makes the speed positive for the curve when reversing, then turns the torque
    // backwards.
    const auto way = static_cast<float>(direction);
    const float curve = engineTorqueCurve.at(currentGear).Evaluate(wheel.wheelRPMToSpeed * way);
    collider.motorTorque = currentEngineTorque = torque * (1.0f - clutchInput) * boost * _gasInput() * curve * way;
}

void Kivo_CarControllerV3_old::Brakes() {
    const bool pulled = handbrakeInput > kLeastBrake;
    const bool rearOnly = pulled || useHandbrake;
    // With a `brakeTorque` of 2000 and full input, normal braking puts 1000 on each wheel, the
    // handbrake 4000 on each rear wheel.
    currentBrakeTorque = brakeTorque * (rearOnly ? 2.0f : 0.5f) * (pulled ? handbrakeInput : _brakeInput());

    const auto brake = [this](const Ref<Kivo_WheelCollider>& wheel, float torque) {
        WheelCollider& collider = wheel->wheelCollider();
        // The torque factor is 1 for any torque from 1 up, so in real braking the slip alone
        // decides. Any handbrake input turns ABS off, which lets the rear wheels lock.
        ABSAct =
            ABS && handbrakeInput == 0.0f && std::abs(collider.Contact().forwardSlip) * Clamp01(torque) >= ABSThreshold;
        collider.brakeTorque = ABSAct ? 0.0f : torque;
    };
    brake(FrontLeftWheelCollider, rearOnly ? 0.0f : currentBrakeTorque);
    brake(FrontRightWheelCollider, rearOnly ? 0.0f : currentBrakeTorque);
    brake(RearLeftWheelCollider, currentBrakeTorque);
    brake(RearRightWheelCollider, currentBrakeTorque);
}

// Clutch and gearbox

void Kivo_CarControllerV3_old::Clutch() {
    // Fades out as the revs near `minEngineRPM`; `Engine` adds it to the wanted revs, which keeps
    // the engine idling.
    if (engineRunning) idleInput = Lerp(1.0f, 0.0f, engineRPM / minEngineRPM);
    if (cutGas) {
        // Opens fully at once, so no torque reaches the wheels while the limiter cuts.
        clutchInput = 1.0f;
    } else if (speed <= kPullAwaySpeed) {
        // Without gas the clutch opens. From rest, full gas aims for 0.2 and half gas for 0.6; as
        // the rear wheels reach 10 the full-gas goal falls to 0.
        const float goal = Lerp(1.0f, Lerp(0.2f, 0.0f, RearWheelSpeed() * 0.1f), std::abs(_gasInput()));
        clutchInput = Lerp(clutchInput, goal, Time::Delta() * 50.0f);
    } else {
        clutchInput = Lerp(clutchInput, changingGear ? 1.0f : 0.0f, Time::Delta() * 10.0f);
    }
}

void Kivo_CarControllerV3_old::GearBox() {
    // Comes before the return, so that the whine also follows a car shifted by hand.
    ReversingSound();
    if (changingGear || !automaticGear) return;

    // Stops a car that rolls backwards from shifting up on its speed alone.
    const bool rollsForward = FrontLeftWheelCollider->wheelCollider().Rpm() > 0.0f;
    if (direction == -1) {
        if (brakeInput < kLeastBrake && ForwardSpeed() > -kDirectionSpeed) StartRoutine(ChangeGear(0));
    } else if (brakeInput > kLeastBrake && canGoReverseNow && ForwardSpeed() < kDirectionSpeed) {
        StartRoutine(ChangeGear(kReverse));
    } else if (currentGear < Count(gearSpeed) - 1 && rollsForward && speed >= gearSpeed[currentGear] * kShiftUpShare) {
        StartRoutine(ChangeGear(currentGear + 1));
    } else if (currentGear > 0 && speed < gearSpeed[currentGear - 1] * kShiftDownShare) {
        StartRoutine(ChangeGear(currentGear - 1));
    }
}

Routine Kivo_CarControllerV3_old::ChangeGear(int gear) {
    changingGear = true;
    if (const auto& clips = KivoSettings().gearShiftingClips; !clips.empty()) {
        PlayOnce("Gear Shifting AudioSource", 1.0f, 2.0f, clips[soundDice.Range(0, Count(clips))]);
    }
    co_await Seconds(gearShiftingDelay);
    // The old gear and direction hold during the delay. The clamp keeps the gear a valid index
    // into the tables even for reverse, which only `direction` marks.
    currentGear = Clamp(gear, 0, Count(gearSpeed) - 1);
    direction = gear == kReverse ? -1 : 1;
    changingGear = false;
}

void Kivo_CarControllerV3_old::TorqueCurve() {
    // Stores the new top speed and compares the old one in one go. A changed gear count or shift
    // threshold therefore takes effect only together with a new `maxspeed`.
    if (std::exchange(defMaxSpeed, maxspeed) == maxspeed) return;
    // At least one gear avoids a division by zero, and the next line keeps `currentGear` inside
    // tables that may shrink.
    totalGears = std::max(totalGears, 1);
    currentGear = std::min(currentGear, totalGears - 1);
    gearSpeed.clear();
    gearRPM.clear();
    engineTorqueCurve.clear();

    const auto count = static_cast<float>(totalGears);
    for (int i = 0; i < totalGears; ++i) {
        const auto number = static_cast<float>(i + 1);
        // A top speed of 240, a threshold of 0.8 and four gears give 48, 96, 144 and 192.
        gearSpeed.push_back(maxspeed * Clamp01(gearShiftingThreshold) * number / count);
        gearRPM.push_back(Lerp(0.65f, 0.9f, InverseLerp(1.0f, count, number)) * maxEngineRPM);
        engineTorqueCurve.push_back(CurveOfGear(i, totalGears, gearSpeed.back(), maxspeed));
    }
}

}  // namespace kv
