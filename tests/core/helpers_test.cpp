/*
 * Pins down the exact results of the small helpers for numbers, time and shared values, including
 * the odd cases that callers may lean on. The calculations are called directly with fixed input.
 * The time tasks and the time manager need frames to pass, so their tests run the engine's clock
 * and compare state before and after. The time scale, the stored variables and the singleton's
 * instance are shared state, not locals of a test.
 */
#include "core/legacy/singleton.h"
#include "core/legacy/time_manager.h"
#include "core/legacy/time_task.h"
#include "core/legacy/variable_storage.h"
#include "core/toolkit_math.h"
#include "engine/base/enum_names.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using HollowfenTools::FloatTransition;
using HollowfenTools::TimeManager;
using testing::ElementsAre;
using testing::Pair;
namespace Toolkit = HollowfenTools::MyMath;

using HelpersTest = EngineTest;

// The result is clamped with the third and fourth bounds taken as low and high even when they are
// reversed. With 200 and 100, input 5 maps to 150, which is below the "low" 200 and becomes 200,
// while input 0 maps to 200, which is above the "high" 100 and becomes 100. An input range without
// width gives the first bound, and Remap2 returns the plain 150.
TEST_F(HelpersTest, ClampedRemapTakesItsBoundsInTheOrderGiven) {
    EXPECT_EQ(MyMath::ClampedRemap(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(MyMath::ClampedRemap(50, 0, 10, 100, 200), 200);
    EXPECT_EQ(MyMath::ClampedRemap(0, 0, 10, 200, 100), 100);
    EXPECT_EQ(MyMath::ClampedRemap(5, 0, 10, 200, 100), 200);
    EXPECT_EQ(MyMath::ClampedRemap(5, 3, 3, 1, 2), 1);
    EXPECT_EQ(Toolkit::Remap2(5, 0, 10, 200, 100), 150);
}

// Times are cut, not rounded: 75.9 s shows as 01:15. Minutes are not carried into hours, so 3725 s
// is 62 × 60 + 5, and trailing zeros are dropped, so 3.0 prints as "3".
TEST_F(HelpersTest, FormatsAndRounds) {
    EXPECT_EQ(MyMath::FormatTime(75.9f), "01:15");
    EXPECT_EQ(MyMath::FormatTimeMinutes(3725), "62m 05s");
    EXPECT_EQ(MyMath::floatPointCount(12.3456f, 2), "12.35");
    EXPECT_EQ(MyMath::floatPointCount(3.0f, 2), "3");
    EXPECT_EQ(Toolkit::RoundToPoint(2.345f, 2), 2.34f);
}

TEST_F(HelpersTest, SplitsRanges) {
    // The step is a whole number, 10 / 3 = 3, so the last part ends at 9 and the remainder is left
    // out. Zero parts give an empty list.
    EXPECT_THAT(MyMath::SplitRange(0, 10, 3), ElementsAre(Pair(0, 3), Pair(3, 6), Pair(6, 9)));
    EXPECT_THAT(MyMath::SplitRange(0, 10, 0), ElementsAre());
    // Four values from 5 to 1 lie 4/3 apart: 5, 3.67, 2.33 and 1, rounded to 5, 4, 2 and 1. A
    // single value would leave no step to divide by and gives an empty list.
    EXPECT_THAT(MyMath::GetValuesFromRange(5, 1, 4), ElementsAre(5, 4, 2, 1));
    EXPECT_THAT(MyMath::GetValuesFromRange(5, 1, 1), ElementsAre());
}

// Values inside the gap from -0.5 to 0.5 go to the edge on their own side, zero counting as
// negative. Beyond the outer limits they are cut, 3 to 2, and between gap and limit they stay, as
// -0.7 does.
TEST_F(HelpersTest, ClampOutPushesOutOfTheGap) {
    for (const auto& [input, expected] : {std::pair{0.1f, 0.5f}, {0.0f, -0.5f}, {3.0f, 2.0f}, {-0.7f, -0.7f}}) {
        EXPECT_EQ(Toolkit::ClampOut(input, 0.5f, -0.5f, 2.0f, -2.0f), expected) << input;
    }
}

TEST_F(HelpersTest, EveryValueOfSeveralRangesIsEquallyLikely) {
    // Both ends of a range count, so these hold four values: 1, 2, 3 and 10. Choosing a range
    // first would give 10 half of the draws instead of a quarter.
    const Toolkit::Range ranges[] = {{1, 3}, {10, 10}};
    std::map<int, double> draws;
    for (int i = 0; i < 4000; ++i) ++draws[Toolkit::RandomValueFromRanges(ranges)];
    // The spread of such a count is about 27, so a tolerance of 120 is over four times that and
    // chance alone rarely fails the test.
    const auto quarter = testing::DoubleNear(1000, 120);
    EXPECT_THAT(draws, ElementsAre(Pair(1, quarter), Pair(2, quarter), Pair(3, quarter), Pair(10, quarter)));
}

TEST_F(HelpersTest, TimeTasksKeepTheirActionAndUseTheClockTheyName) {
    Time::SetScale(0.0f);
    int ended = 0;
    TimeTask inGameTime([] {}, 0.5f);
    // Half a second of delay and half a second of length make one second, about 60 frames. It runs
    // on unscaled time and ends although the scale is zero, which holds the other task still.
    TimeTask inRealTime([&ended] { ++ended; }, 0.5f, /*delay=*/0.5f, /*updateTime=*/0.0f, /*unscaledTime=*/true);

    int frames = 0;
    for (; !inRealTime.finished && frames < 120; ++frames) {
        Frames(1);
        inGameTime.Update();
        inRealTime.Update();
    }
    EXPECT_NEAR(frames, 61, 2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(inGameTime.finished);
}

TEST_F(HelpersTest, TheTimeManagerEasesTheScaleAndItsPauseHoldsDelays) {
    auto& manager = Object::Create("Time").Add<TimeManager>();
    manager.ChangeTimeScale(0.5f, 2.0f);
    // Halfway through the 2 s the scale is halfway from 1 to 0.5. The second run goes past the
    // end, where the value must be exactly 0.5.
    Run(1.0);
    EXPECT_NEAR(Time::Scale(), 0.75f, 0.01f);
    Run(1.1);
    EXPECT_EQ(Time::Scale(), 0.5f);

    int ran = 0;
    // The inner delay is added while the manager is running the outer one's action, so its list of
    // delays must bear growing at that moment.
    manager.DelayAction([&] { manager.DelayAction([&ran] { ++ran; }, 0.0f); }, 0.2f);
    manager.TogglePause();
    // A change asked for during the pause is dropped: afterwards the scale is 1, neither this 2
    // nor the 0.5 from before the pause.
    manager.ChangeTimeScale(2.0f, 0.0f);
    Run(1.0);
    EXPECT_EQ(ran, 0);
    manager.TogglePause();
    Run(0.3);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Time::Scale(), 1.0f);

    manager.ChangeTimeScale(2.0f, 0.0f);
    Frames(1);
    EXPECT_EQ(Time::Scale(), 2.0f);
}

TEST_F(HelpersTest, RegisteredValuesGlideWithinTheirTopSpeed) {
    auto& manager = Object::Create("Time").Add<TimeManager>();
    const auto position = std::make_shared<TimeManager::Vector3SmoothDamp>();
    const auto rotation = std::make_shared<TimeManager::QuaternionSmoothDamp>();
    // The target is 50 away, as 30 and 40 are the sides of a right angle. At a top speed of 10 the
    // first 2 s cover at most about 20, and the whole way fits in the 8 s run.
    position->targetValue = {30.0f, 40.0f, 0.0f};
    position->MaxSpeed = 10.0f;
    manager.AddTimeSmothDamp({position, rotation});

    Frames(1);
    EXPECT_EQ(rotation->currentValue, Quat());
    Run(2.0);
    EXPECT_THAT(glm::length(position->currentValue), testing::AllOf(testing::Gt(15.0f), testing::Le(20.5f)));
    Run(6.0);
    EXPECT_NEAR(position->currentValue.y, 40.0f, 0.01f);
}

// The ease shapes only the path between the ends. One second of two is progress 0.5 whatever the
// ease, and updates beyond the end stay at 20.
TEST_F(HelpersTest, TransitionsTakeTheirDurationWithEveryEase) {
    for (const auto ease : EnumValues<FloatTransition::Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        FloatTransition transition(10.0f, 20.0f, 2.0f, ease);
        EXPECT_NEAR(transition.Update(0.0f), 10.0f, 1e-4f);
        transition.Update(1.0f);
        EXPECT_EQ(transition.progress, 0.5f);
        transition.Update(5.0f);
        EXPECT_NEAR(transition.Update(1.0f), 20.0f, 1e-4f);
    }
}

// An entry stored empty reads as no value, whereas a wrong type or an unknown key throws. The type
// must match exactly: an int is not converted to float.
TEST_F(HelpersTest, VariableStorageReportsWrongKeysAndTypes) {
    VariableStorage::Set("laps", 3);
    VariableStorage::Set("empty", {});
    EXPECT_EQ(VariableStorage::Get<int>("laps"), 3);
    EXPECT_EQ(VariableStorage::Get<int>("empty"), std::nullopt);
    EXPECT_THROW(VariableStorage::Get<float>("laps"), std::bad_any_cast);
    EXPECT_THROW(VariableStorage::Get<int>("unset"), std::out_of_range);
}

TEST_F(HelpersTest, ASingletonIsFoundAgainAfterItsDestruction) {
    struct Flag : Singleton<Flag> {};
    Object::Create("First").Add<Flag>();
    Flag::instance()->Owner().Destroy();
    // The frame lets the destruction finish, after which the instance must read as null and not as
    // a stale pointer; a new object can then take the place.
    Frames(1);
    EXPECT_EQ(Flag::instance(), nullptr);
    const Flag& second = Object::Create("Second").Add<Flag>();
    EXPECT_EQ(Flag::instance(), &second);
}

}  // namespace
}  // namespace kv
