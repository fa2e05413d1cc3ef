/*
 * Pins down the conventions of the math helpers: the signs and order of angles, rounding, damping
 * towards a target, and how curves run between and beyond their keys.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include "engine/math/curve.h"

namespace kv {
namespace {

TEST(MathTest, YawTurnsRightPitchLooksDownAndAnglesReadBack) {
    EXPECT_NEAR((Euler(0, 90, 0) * kForward).x, 1.0f, 1e-5f);
    EXPECT_NEAR((Euler(90, 0, 0) * kForward).y, -1.0f, 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90.0f, 1e-3f);
    // Angles are read back between 0 and 360, so a pitch of -20 returns as 340.
    EXPECT_LT(glm::distance(EulerAngles(Euler(-20, 200, 170)), Vec3(340, 200, 170)), 1e-2f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.1f);
    EXPECT_LT(glm::distance(FromToRotation(kForward, -kForward) * kForward, -kForward), 1e-5f);
}

TEST(MathTest, RoundingGoesToEvenAndSaturates) {
    // Halves go to the even neighbour, 2.5 to 2 and -3.5 to -4; values out of range stop at the
    // limits of int, and NaN gives 0.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(std::nanf("")), 0);
}

TEST(MathTest, SmoothDampArrivesWithoutOvershootingAtAnyFrameTime) {
    // The second frame time is three times the smoothing time, where a plain integration step
    // would shoot past; the high starting velocity pushes the same way.
    for (const float deltaTime : {0.004f, 0.3f}) {
        float value = 0.0f;
        float velocity = 50.0f;
        for (float time = 0.0f; time < 2.0f; time += deltaTime) {
            value = SmoothDamp(value, 1.0f, velocity, 0.1f, deltaTime);
            ASSERT_LE(value, 1.0f);
        }
        EXPECT_NEAR(value, 1.0f, 1e-4f);
    }
}

TEST(MathTest, CurvesPassThroughTheirKeysAndHoldTheirEnds) {
    // The keys are given out of order. Between 0 and 2 the line rises by 5 a unit, so 0.5 gives
    // 2.5, and past the last key its value 0 holds.
    const Curve line = Curve::Linear({{2, 10}, {0, 0}, {4, 0}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 5.0f);
    EXPECT_EQ(line.Evaluate(9.0f), 0.0f);
    // Unlike Linear, a curve made from plain keys eases in, and so lies below the straight line
    // near its start.
    EXPECT_LT((Curve{{0, 0}, {1, 1}}.Evaluate(0.1f)), 0.1f);
}

}  // namespace
}  // namespace kv
