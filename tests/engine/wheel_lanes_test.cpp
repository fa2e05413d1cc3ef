/*
 * Holds the lane versions of the grip curve, the suspension spring, the tyre step and the vector
 * functions to the results of their one-at-a-time counterparts, bit for bit. Each test fills the
 * lanes with inputs, makes one lane call, then runs the plain code for each lane and hands both
 * floats to ExpectSameBits. Curves, springs and vectors are compared call by call, while the tyres
 * carry their spin from step to step, so both sides must start equal and get the same conditions
 * throughout. The grip test and the tyre test share the curves in kCurves.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "engine/physics/internal/wheel_substep.h"

namespace kv::physics {
namespace {

using lanes::F4;
using lanes::kLanes;

// Comparing the bits tells 0.0f from -0.0f and lets two NaNs of the same pattern match, where ==
// on floats would do the opposite in both cases.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Uses EXPECT, so that one mismatch does not hide those in the other lanes. Tests without steps
// pass 0 for the step, and the vector test passes its round.
void ExpectSameBits(float alone, float inLane, const char* what, int step, int lane) {
    EXPECT_EQ(Bits(alone), Bits(inLane)) << what << " at step " << step << ", lane " << lane << ": " << alone
                                         << " alone, " << inLane << " in the lane";
}

/// Curves as the cars use them, and the corners of the grip curve: a flat tail, and an asymptote no farther out than
/// the extremum.
const WheelFrictionCurve kCurves[kLanes] = {
    {},
    {.extremumSlip = 0.2f, .extremumValue = 1.1f, .asymptoteSlip = 0.6f, .asymptoteValue = 0.9f, .stiffness = 1.4f},
    {.extremumSlip = 0.4f, .extremumValue = 1.0f, .asymptoteSlip = 0.4f, .asymptoteValue = 1.2f, .stiffness = 0.7f},
    {.extremumSlip = 0.3f, .extremumValue = 0.8f, .asymptoteSlip = 0.1f, .asymptoteValue = 0.5f, .stiffness = 1.0f},
};

TEST(WheelLanesTest, GripInEachLaneIsTheCurvesGripToTheBit) {
    CurveLanes curves{};
    for (int lane = 0; lane < kLanes; ++lane) curves.Set(lane, kCurves[lane]);
    // The values 0.39999 and 0.4 sit just before and on the extremum of lane 2, whose asymptote
    // has the same slip, so the span between the two is zero there. The -0.0f checks that the sign
    // of a zero comes out alike.
    for (const float slip : {0.0f, -0.0f, 0.05f, -0.2f, 0.3f, 0.39999f, 0.4f, 0.55f, 0.8f, -1.3f, 4.0f, 1e-7f}) {
        const F4 grip = curves.Grip(lanes::All(slip));
        const F4 peak = curves.PeakGrip();
        for (int lane = 0; lane < kLanes; ++lane) {
            ExpectSameBits(kCurves[lane].Grip(slip), grip[lane], "grip", 0, lane);
            ExpectSameBits(kCurves[lane].PeakGrip(), peak[lane], "peak grip", 0, lane);
        }
    }
}

TEST(WheelLanesTest, SpringInEachLaneIsTheSpringsLoadToTheBit) {
    const SuspensionSpring springs[kLanes] = {{},
                                              {.spring = 50000.0f, .damper = 4000.0f, .targetPosition = 0.3f},
                                              {.spring = 20000.0f, .damper = 1000.0f, .targetPosition = 0.7f},
                                              {}};
    SpringLanes lanesOfSprings{};
    for (int lane = 0; lane < kLanes; ++lane) {
        lanesOfSprings.spring[lane] = springs[lane].spring;
        lanesOfSprings.damper[lane] = springs[lane].damper;
        lanesOfSprings.targetPosition[lane] = springs[lane].targetPosition;
    }
    // Extended, at rest, compressed, in the bump stop and deep in it, moving either way.
    const F4 travel{0.2f, 0.15f, 0.3f, 0.001f};
    // The last lane joins a mass of zero to the shortest travel, 0.001, so that the extreme inputs
    // meet in one lane while its neighbours hold ordinary ones.
    const F4 mass{300.0f, 420.5f, 250.0f, 0.0f};
    for (const float compression : {-0.5f, 0.0f, 0.5f, 0.99f, 1.0f, 1.01f, 1.3f, 3.0f}) {
        for (const float speed : {-2.0f, 0.0f, 0.7f, 25.0f}) {
            const F4 load = lanesOfSprings.Load(lanes::All(compression), lanes::All(speed), travel, mass);
            for (int lane = 0; lane < kLanes; ++lane) {
                ExpectSameBits(springs[lane].Load(compression, speed, travel[lane], mass[lane]), load[lane], "load", 0,
                               lane);
            }
        }
    }
}

/// Tyres stepped alone and in lanes over a run of conditions that covers standing and bending, rolling, spinning up,
/// locking under the brakes and sliding sideways, in the air and on the ground.
TEST(WheelLanesTest, TyresInLanesStepAsEachDoesAlone) {
    // A fixed seed makes a failure repeatable. Each value is drawn once and then given to both
    // sides, so the order in which a compiler evaluates the arguments of Vec2 may change the run
    // but not the comparison.
    std::mt19937 luck(7);
    const auto pick = [&](float least, float most) { return std::uniform_real_distribution<float>(least, most)(luck); };
    constexpr float kDeltaTime = 0.02f / 5.0f;

    Tyre alone[kLanes];
    TyreLanes together{};
    for (int lane = 0; lane < kLanes; ++lane) {
        alone[lane].SetSpin(lane == 0 ? 0.0f : pick(-30.0f, 80.0f));
        // Takes the spin back from the tyre instead of using the drawn number, so that both sides
        // start from what the tyre really holds.
        together.spin[lane] = alone[lane].Spin();
    }
    CurveLanes forward{};
    CurveLanes sideways{};
    for (int lane = 0; lane < kLanes; ++lane) {
        forward.Set(lane, kCurves[lane]);
        // Shifts the curves by one lane, so that each lane has different forward and sideways
        // curves and a mix-up of the two would show. The plain tyres below must use the same
        // shift.
        sideways.Set(lane, kCurves[(lane + 1) % kLanes]);
    }

    for (int step = 0; step < 400; ++step) {
        Tyre::Conditions conditions[kLanes];
        TyreConditionLanes lanesOfConditions{};
        for (int lane = 0; lane < kLanes; ++lane) {
            Tyre::Conditions& one = conditions[lane];
            // Each lane spends stretches standing still, crawling, in the air and at speed.
            const int phase = (step / 25 + lane) % 5;
            // A phase lasts 25 steps and neighbouring lanes are one phase apart, so a single call
            // mixes different situations. At step 60 lane 1 has (60 / 25 + 1) % 5 = 3, the phase
            // in the air, with no load and no velocity. The bound also shapes the velocity: 45
            // gives -13.5 to 13.5 sideways and -9 to 45 forward.
            const float most = phase == 0 ? 0.2f : (phase == 1 ? 2.0f : 45.0f);
            // Motor torque is drawn in phase 2 only and brake torque in phase 4 only. The inertia
            // comes to 0.5 * 20 * 0.09 = 0.9, well above its floor of 0.001.
            one = {.radius = 0.3f + 0.02f * static_cast<float>(lane),
                   .inertia = std::max(0.5f * 20.0f * Square(0.3f), 0.001f),
                   .damping = 1.0f,
                   .motorTorque = phase == 2 ? pick(0.0f, 1800.0f) : 0.0f,
                   .brakeTorque = phase == 4 ? pick(0.0f, 6000.0f) : 0.0f,
                   .load = phase == 3 ? 0.0f : pick(0.0f, 6000.0f),
                   .carriedMass = pick(150.0f, 450.0f),
                   .velocity = phase == 3 ? Vec2() : Vec2(pick(-most, most) * 0.3f, pick(-most * 0.2f, most))};
            lanesOfConditions.radius[lane] = one.radius;
            lanesOfConditions.inertia[lane] = one.inertia;
            lanesOfConditions.damping[lane] = one.damping;
            lanesOfConditions.motorTorque[lane] = one.motorTorque;
            lanesOfConditions.brakeTorque[lane] = one.brakeTorque;
            lanesOfConditions.load[lane] = one.load;
            lanesOfConditions.carriedMass[lane] = one.carriedMass;
            lanesOfConditions.velocityX[lane] = one.velocity.x;
            lanesOfConditions.velocityY[lane] = one.velocity.y;
        }
        F4 gripX;
        F4 gripY;
        // Steps all lanes at once and must run exactly once per round of the loop, as must each
        // plain tyre below, because the spin it leaves is the start of the next step.
        together.Step(lanesOfConditions, forward, sideways, kDeltaTime, gripX, gripY);
        for (int lane = 0; lane < kLanes; ++lane) {
            const Vec2 grip =
                alone[lane].Step(conditions[lane], kCurves[lane], kCurves[(lane + 1) % kLanes], kDeltaTime);
            ExpectSameBits(grip.x, gripX[lane], "sideways grip", step, lane);
            ExpectSameBits(grip.y, gripY[lane], "forward grip", step, lane);
            ExpectSameBits(alone[lane].Spin(), together.spin[lane], "spin", step, lane);
            ExpectSameBits(alone[lane].ForwardSlip(), together.forwardSlip[lane], "forward slip", step, lane);
            ExpectSameBits(alone[lane].SidewaysSlip(), together.sidewaysSlip[lane], "sideways slip", step, lane);
        }
        // A difference in spin would carry into the later steps, so the run ends at the first step
        // that fails, after all its lanes have been reported.
        if (HasFailure()) return;
    }
}

TEST(WheelLanesTest, VectorsInLanesAreGlmsToTheBit) {
    std::mt19937 luck(3);
    std::uniform_real_distribution<float> any(-40.0f, 40.0f);
    const auto vector = [&] { return Vec3(any(luck), any(luck), any(luck)); };
    for (int round = 0; round < 50; ++round) {
        // Rotate takes one quaternion for all lanes, so only the vectors differ between them. It
        // is normalised because four random numbers do not form a rotation of unit length.
        const Quat turn = glm::normalize(Quat(any(luck), any(luck), any(luck), any(luck)));
        lanes::V3 one{};
        lanes::V3 other{};
        for (int lane = 0; lane < kLanes; ++lane) {
            one.Set(lane, vector());
            other.Set(lane, vector());
        }
        const lanes::V3 turned = lanes::Rotate(turn, one);
        const lanes::V3 crossed = lanes::Cross(one, other);
        const lanes::V3 unit = lanes::Normalize(other);
        const F4 dot = lanes::Dot(one, other);
        for (int lane = 0; lane < kLanes; ++lane) {
            // Reads the vectors back out of the lanes, which gives glm the very inputs that the
            // lane functions had.
            const Vec3 a = one.At(lane);
            const Vec3 b = other.At(lane);
            for (int axis = 0; axis < 3; ++axis) {
                ExpectSameBits((turn * a)[axis], turned.At(lane)[axis], "turned", round, lane);
                ExpectSameBits(glm::cross(a, b)[axis], crossed.At(lane)[axis], "cross", round, lane);
                ExpectSameBits(glm::normalize(b)[axis], unit.At(lane)[axis], "unit", round, lane);
            }
            ExpectSameBits(glm::dot(a, b), dot[lane], "dot", round, lane);
        }
    }
}

}  // namespace
}  // namespace kv::physics
