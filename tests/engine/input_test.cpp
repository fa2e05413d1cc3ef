/*
 * Feeds raw touches, keys and wheel turns to the input layer and reads back what each frame shows
 * of them. Events wait until a frame runs, so the tests alternate between feeding and running
 * frames or a stretch of time. Input answers for touches, the back key and pinching, while
 * VirtualInput merges keys and on-screen widgets into axes and buttons.
 */
#include "engine/input/input.h"

#include "engine/input/virtual_input.h"
#include "support/engine_test.h"

namespace kv {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATapWithinOneFrameIsStillSeenGoingDownAndUp) {
    // Down and up arrive before any frame has run. They must be spread out: the press shows in the
    // first frame, the release in the second, and the touch is gone in the third.
    Input::FeedTouchDown(3, {10, 20});
    Input::FeedTouchUp(3, {12, 20});
    Input::FeedKey(Keys::kEscape, true);
    Input::FeedKey(Keys::kEscape, false);
    VirtualInput::SetButton(VirtualInput::kGearUp, true);
    VirtualInput::SetButton(VirtualInput::kGearUp, false);

    Frames(1);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Began);
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(VirtualInput::ButtonPressed(VirtualInput::kGearUp));

    Frames(1);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Ended);
    // The finger went from x = 10 to 12, and the movement is reported together with its end.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(2, 0));
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_TRUE(VirtualInput::ButtonReleased(VirtualInput::kGearUp));

    Frames(1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, KeysDriveWhileAWidgetRestsAndSteeringEasesIn) {
    // A widget holds the axis but rests at zero, so the key may still steer.
    VirtualInput::TakeAxis(VirtualInput::kHorizontal).value = 0.0f;
    for (const char* key : {"A", "Up", "Space"}) Input::FeedKey(key, true);
    Frames(1);
    EXPECT_EQ(VirtualInput::Axis(VirtualInput::kVertical), 1.0f);
    EXPECT_TRUE(VirtualInput::ButtonHeld(VirtualInput::kJump));
    // After a single frame steering has barely begun; half a second later it is all the way over.
    EXPECT_GT(VirtualInput::Axis(VirtualInput::kHorizontal), -0.2f);

    Run(0.5);
    EXPECT_EQ(VirtualInput::Axis(VirtualInput::kHorizontal), -1.0f);

    Input::FeedKey("A", false);
    // With the key up, the widget's own value is passed on unchanged.
    VirtualInput::TakeAxis(VirtualInput::kHorizontal).value = 0.5f;
    Run(0.5);
    EXPECT_EQ(VirtualInput::Axis(VirtualInput::kHorizontal), 0.5f);
}

TEST_F(InputTest, SteeringByKeysReachesAsFarAsItIsAllowedAndCentresFast) {
    VirtualInput::SetKeySteering(/*rate=*/2.0f, /*centringRate=*/10.0f, /*reach=*/0.5f);
    Input::FeedKey("D", true);
    // At 2 a second 0.1 s gives 0.2; another 0.5 s would pass 1 but is held at the reach of 0.5.
    Run(0.1);
    EXPECT_NEAR(VirtualInput::Axis(VirtualInput::kHorizontal), 0.2f, 0.04f);
    Run(0.5);
    EXPECT_EQ(VirtualInput::Axis(VirtualInput::kHorizontal), 0.5f);

    // The other key: back across the middle at the centring rate, then out at the steering rate.
    Input::FeedKey("D", false);
    Input::FeedKey("A", true);
    // From 0.5 the centre is reached in 0.05 s at 10 a second, and the other 0.05 s at 2 a second
    // lead to -0.1.
    Run(0.1);
    EXPECT_NEAR(VirtualInput::Axis(VirtualInput::kHorizontal), -0.1f, 0.04f);
    Input::FeedKey("A", false);
    Run(0.05);
    EXPECT_EQ(VirtualInput::Axis(VirtualInput::kHorizontal), 0.0f);

    // A smaller reach pulls a held key back to it.
    Input::FeedKey("D", true);
    Run(0.5);
    // Going from 0.5 to the new limit of 0.25 takes 0.025 s at the centring rate, well within the
    // time run below.
    VirtualInput::SetKeySteering(2.0f, 10.0f, 0.25f);
    Run(0.05);
    EXPECT_EQ(VirtualInput::Axis(VirtualInput::kHorizontal), 0.25f);
    // The steering settings are shared by everything that uses VirtualInput, so the small reach is
    // replaced before the test ends.
    VirtualInput::SetKeySteering(4.0f, 10.0f);
    Input::FeedKey("D", false);
}

TEST_F(InputTest, TwoFingersAndTheWheelBothPinch) {
    Input::FeedTouchDown(0, {100, 100});
    Input::FeedTouchDown(1, {200, 100});
    Frames(1);
    // The distance between the fingers grows from 100 to 130, which is a pinch of 30.
    Input::FeedTouchMove(1, {230, 100});
    Frames(1);
    EXPECT_EQ(Input::Pinch(), 30.0f);

    // One finger is lifted first, so that what is read next comes from the wheel alone.
    Input::FeedTouchUp(0, {100, 100});
    Frames(1);
    Input::FeedWheel(-1.0f);
    Frames(1);
    EXPECT_LT(Input::Pinch(), 0.0f);
}

}  // namespace
}  // namespace kv
