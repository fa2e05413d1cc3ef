/*
 * Drives a single Tween through simulated time and checks the number it last reported. The
 * fixture's Start gives each motion a callback that stores into `value`, so a test starts a
 * motion, runs the clock and compares. The last test counts drawn frames instead.
 */
#include "engine/time/tween.h"

#include "engine/input/input.h"
#include "engine/platform/pacing.h"
#include "engine/platform/screen.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace kv {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween& Start(float from, float to, float seconds) {
        return tween->Start(from, to, seconds, [this](float now) { value = now; });
    }

    // Optional, so that a test can destroy the tween in mid-motion.
    std::optional<Tween> tween{std::in_place};
    float value = -1.0f;
};

TEST_F(TweenTest, FollowsItsClockAndEndsExactly) {
    Time::SetScale(0.5f);
    // The delay counts game time too: 2.0 s at half speed make 1.0 s, less the 0.5 s delay leaves
    // half the motion, 0.1 + 0.6 / 2 = 0.4.
    Start(0.1f, 0.7f, 1.0f).Eased(Ease::Linear).InGameTime().Delayed(0.5f);
    EXPECT_EQ(value, 0.1f);
    Run(2.0);
    EXPECT_NEAR(value, 0.4f, 0.01f);
    Run(1.1);
    EXPECT_EQ(value, 0.7f);
    EXPECT_FALSE(tween->IsRunning());
}

TEST_F(TweenTest, AReplacedOrDestroyedMotionNeverFinishes) {
    int finished = 0;
    Start(0, 1, 0.1f).Then([&] { ++finished; });
    Start(0, 1, 1.0f).Then([&] { ++finished; });
    Run(0.5);
    tween.reset();
    Run(1.0);
    EXPECT_EQ(finished, 0);
    EXPECT_NEAR(value, 0.5f, 0.01f);
}

TEST_F(TweenTest, ItsEndMayStartItAgain) {
    Start(0, 1, 0.0f).Then([this] { Start(1, 5, 0.1f); });
    Run(0.2);
    EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTest, AStillPictureIsDrawnAgainOnlyWhenATweenOrThePlayerMovesSomethingOrWhenAsked) {
    Screen::SetSize({16, 16});
    App().SetDrawing(true);
    Pacing::Requested().stillPicture = true;
    const auto drawnOf = [this](int frames) {
        int drawn = 0;
        for (int i = 0; i < frames; ++i) drawn += App().Frame(1.0 / 60.0) ? 1 : 0;
        return drawn;
    };
    EXPECT_EQ(drawnOf(5), 1);

    Start(0.0f, 1.0f, 0.5f);
    // Half a second at 60 frames a second takes 30 frames; the other 30 change nothing.
    EXPECT_EQ(drawnOf(60), 30);
    EXPECT_EQ(drawnOf(10), 0);

    App().Redraw();
    EXPECT_EQ(drawnOf(3), 1);
    // A control under the mouse or a finger looks different.
    Input::FeedHover(Vec2(3.0f, 4.0f));
    EXPECT_EQ(drawnOf(3), 1);
    Input::FeedTouchDown(1, {3.0f, 4.0f});
    EXPECT_EQ(drawnOf(3), 3);
    Input::FeedTouchUp(1, {3.0f, 4.0f});
    // The frame after the finger lifts may still draw, so it goes uncounted.
    drawnOf(1);
    EXPECT_EQ(drawnOf(3), 0);
    Pacing::Requested().stillPicture = false;
    EXPECT_EQ(drawnOf(3), 3);
}

}  // namespace
}  // namespace kv
