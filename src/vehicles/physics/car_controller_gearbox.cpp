/*
 * Builds the gears and their torque curves, then works the clutch and picks gear and direction
 * while the car drives. CreateGearCurves must have filled gears before Clutch or GearBox runs,
 * since they look gears up by index. Shifts by hand, by speed and into reverse all go through the
 * ChangeGear routine, which holds changingGear during its delay and writes currentGear and
 * direction at the end. Clutch reads that flag to open, and the automatic choices read it to wait.
 */
#include "engine/base/containers.h"
#include "engine/time/time.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

using Gear = CarDrivetrain::Gear;

/// By the number of gears, less one.
constexpr float kRatios[][8] = {
    {1.0f},
    {2.0f, 1.0f},
    {2.0f, 1.5f, 1.0f},
    {2.86f, 1.62f, 1.0f, 0.72f},
    {4.23f, 2.52f, 1.66f, 1.22f, 1.0f},
    {4.35f, 2.5f, 1.66f, 1.23f, 1.0f, 0.85f},
    {4.5f, 2.5f, 1.66f, 1.23f, 1.0f, 0.9f, 0.8f},
    {4.6f, 2.5f, 1.86f, 1.43f, 1.23f, 1.05f, 0.9f, 0.72f},
};
constexpr int kFewestGearsWithCurves = 3;
constexpr float kWeakestTorque = 0.05f;

constexpr float kLaunchedEnough = 0.25f;
constexpr float kClutchRate = 20.0f;  ///< 1/s.
constexpr float kCrawl = 0.001f;      ///< km/h.
constexpr float kClutchHandbrake = 0.1f;

constexpr float kReverseBrake = 0.9f;
constexpr float kForwardBrake = 0.1f;
constexpr float kDirectionSpeed = 1.0f;  ///< The direction changes only when slower than this (m/s).

/// A point of a torque curve. `bias` blends its slope, from that of the stretch after it (-1) to that before (1).
struct Knot {
    float speed;
    float torque;
    float bias = 0.0f;
};

/// It starts flat, and runs straight into its last knot.
Curve CurveThrough(std::initializer_list<Knot> knots) {
    const auto slopeBefore = [](const Knot* knot) {
        const float run = knot->speed - knot[-1].speed;
        // Two knots can fall on one speed, as when the shift threshold is 1 and target equals top;
        // the slope is then 0 instead of a division by zero.
        return run > 0.0f ? (knot->torque - knot[-1].torque) / run : 0.0f;
    };
    Curve curve;
    for (const Knot& knot : knots) {
        float slope = &knot == knots.begin() ? 0.0f : slopeBefore(&knot);
        if (&knot != knots.begin() && &knot + 1 != knots.end())
            slope = Lerp(slopeBefore(&knot + 1), slope, (1.0f + knot.bias) * 0.5f);
        curve.AddKey({knot.speed, knot.torque, slope, slope});
    }
    return curve;
}

Curve TorqueCurveOf(const Gear& gear, int index, int count) {
    // The higher the gear, the less torque is left at its top speed: of five gears the first gets
    // 0.81 and the last 0.05.
    const float weak = Lerp(1.0f, kWeakestTorque, static_cast<float>(index + 1) / static_cast<float>(count));
    const float ratio = gear.maxRatio;
    const auto target = static_cast<float>(gear.targetSpeedForNextGear);
    const auto top = static_cast<float>(gear.maxSpeed);
    if (index == 0) return CurveThrough({{0.0f, ratio}, {target, ratio / 1.25f, 0.5f}, {top, weak}});
    return CurveThrough({{0.0f, weak}, {target / 3.0f, ratio / 1.1f, -0.5f}, {target, ratio, 0.75f}, {top, weak}});
}

}  // namespace

void Kivo_CarControllerV3::InitGears() {
    gears.assign(std::max(totalGears, 0), Gear());
    const auto count = static_cast<float>(totalGears);
    for (int i = 0; i < totalGears; ++i) {
        const auto number = static_cast<float>(i + 1);
        // Speeds are spread evenly: 240 over six gears with a threshold of 0.75 gives the second
        // gear a top of 80 and a shift at 60. The ratio table ends at eight gears, and beyond it
        // the ratio is 0.
        gears[i].SetGear(HasIndex(kRatios, totalGears - 1) ? kRatios[totalGears - 1][i] : 0.0f,
                         static_cast<int>(maxspeed / count * number),
                         static_cast<int>(maxspeed * Clamp01(gearShiftingThreshold) * number / count));
    }
}

void Kivo_CarControllerV3::CreateGearCurves() {
    InitGears();
    if (totalGears < kFewestGearsWithCurves) {
        for (Gear& gear : gears) gear.maxRatio = 0.0f;
    }
    if (autoGenerateGearCurves) {
        currentGear = 0;
        engineTorqueCurve.clear();
        for (int i = 0; i < totalGears; ++i) engineTorqueCurve.push_back(TorqueCurveOf(gears[i], i, totalGears));
        orgMaxSpeed = maxspeed;
        orgGearShiftingThreshold = gearShiftingThreshold;
    }
    for (int i = 0; i < std::min(Count(gears), Count(engineTorqueCurve)); ++i)
        gears[i].torqueCurve = engineTorqueCurve[i];
}

void Kivo_CarControllerV3::GearShiftUp() {
    if (currentGear < Count(gears) - 1 && !changingGear)
        StartRoutine(ChangeGear(direction == -1 ? 0 : currentGear + 1));
}

void Kivo_CarControllerV3::GearShiftDown() {
    if (currentGear >= 0) StartRoutine(ChangeGear(currentGear - 1));
}

Routine Kivo_CarControllerV3::ChangeGear(int gear) {
    changingGear = true;
    PlayGearShift();
    // Counted in physics steps, so that a change costs the same at any frame rate.
    const int steps = std::max(1, RoundToInt(gearShiftingDelay / Time::kPhysicsStep));
    for (int step = 0; step < steps; ++step) co_await NextPhysicsStep();

    // The index is clamped into the list, while direction goes by the gear as requested.
    currentGear = std::max(0, std::min(gear, Count(gears) - 1));
    direction = NGear ? 0 : (gear == kReverse ? -1 : 1);
    changingGear = false;
}

void Kivo_CarControllerV3::Clutch() {
    float goal = changingGear ? 1.0f : 0.0f;
    if (currentGear == 0 && launched >= kLaunchedEnough) {
        const float target = std::max(static_cast<float>(gears.at(0).targetSpeedForNextGear), kCrawl);
        // More gas and faster wheels close the clutch: with a clutchInertia of 0.25, MeanWheelRpm
        // at half the target and full gas the goal is 0.125, and without gas it is 1.
        goal = Lerp(1.0f, Lerp(clutchInertia, 0.0f, MeanWheelRpm() / target), std::abs(_gasInput()));
    } else if (currentGear == 0) {
        // Wide open up to 1 km/h, 0.25 at 4; kCrawl keeps a standstill from dividing by zero, and
        // Clamp01 below takes off the excess.
        goal = 1.0f / std::max(speed, kCrawl);
    }
    const bool forcedOpen = cutGas || handbrakeInput >= kClutchHandbrake || NGear;
    clutchInput = forcedOpen ? 1.0f : Clamp01(Lerp(clutchInput, goal, Time::kPhysicsStep * kClutchRate));
}

void Kivo_CarControllerV3::GearBox() {
    if (!externalController) ChooseDirection();
    if (automaticGear) {
        ShiftAutomatically();
        if (currentGear == 0) ChooseDirection();
    }
    ReversingSound();
}

void Kivo_CarControllerV3::ChooseDirection() {
    if (changingGear || !SwapsPedalsInReverse()) return;
    // The pedal has to pass 0.9 to enter reverse and drop under 0.1 to leave it, so one held
    // halfway changes nothing.
    if (direction != -1 && brakeInput > kReverseBrake && canGoReverseNow && ForwardSpeed() < kDirectionSpeed) {
        StartRoutine(ChangeGear(kReverse));
    } else if (direction == -1 && brakeInput < kForwardBrake && ForwardSpeed() > -kDirectionSpeed) {
        StartRoutine(ChangeGear(0));
    }
}

void Kivo_CarControllerV3::ShiftAutomatically() {
    if (changingGear || direction == -1) return;
    const auto outgrown = [this](int gear) {
        return speed >= static_cast<float>(gears.at(gear).targetSpeedForNextGear);
    };
    // The way down looks at the gear below: with targets of 30 and 60, the second gear goes up
    // from 60 and down only under 30. The engine speed has to agree as well, which keeps the box
    // from hunting between two gears.
    if (direction == 1 && currentGear < Count(gears) - 1 && outgrown(currentGear) && engineRPM >= gearShiftUpRPM) {
        StartRoutine(ChangeGear(currentGear + 1));
    } else if (currentGear >= 1 && !outgrown(currentGear - 1) && engineRPM <= gearShiftDownRPM) {
        StartRoutine(ChangeGear(currentGear - 1));
    }
}

}  // namespace kv
