#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "race/start_counter.h"
#include "support/race_test.h"
#include "ui/race/game_canvas.h"
#include "ui/race/race_prepare_screen.h"

namespace kv {
namespace {

constexpr double kFrame = 1.0 / 60.0;  ///< s, the simulation's step.

class CountdownTest : public RaceTest {
protected:
    struct Shown {
        std::string number;
        double at = 0.0;  ///< Real seconds after the player pressed Start.
    };

    /// Presses Start and notes each number that the countdown shows, up to a second after the race began.
    std::vector<Shown> CountDown() {
        StartCounter& counter = *Race().sceneObjects->gameCanvas->startCounter;
        StartCounter::GameCanStart.Subscribe(&Race(), [this] { ++starts; });
        Race().sceneObjects->gameCanvas->racePrepareScreen->Play();

        std::vector<Shown> shown{{counter.counterText->GetText(), 0.0}};
        for (int frame = 1; frame < 600 && !(Race().game && frame > startFrame + 60); ++frame) {
            Frames(1);
            if (Race().game && startFrame == 0) startFrame = frame;
            if (counter.counterText->GetText() != shown.back().number) {
                shown.push_back({counter.counterText->GetText(), frame * kFrame});
            }
        }
        return shown;
    }

    double StartedAt() const { return startFrame * kFrame; }

    int starts = 0;
    int startFrame = 0;
};

TEST_F(CountdownTest, ShowsThreeTwoOneAndStartsTheRaceOnceOnZero) {
    Load("Vuzoz_Map.valley", GameModes::Time);
    const std::vector<Shown> shown = CountDown();

    ASSERT_EQ(shown.size(), 4u);
    const char* numbers[] = {"3", "2", "1", "0"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].number, numbers[i]);
        // "3" holds for the lead-in, and each later number for a counted second, all at one and a half times game
        // speed.
        EXPECT_NEAR(shown[i].at, static_cast<double>(i) / 1.5, 3.0 * kFrame) << numbers[i];
    }
    EXPECT_NEAR(StartedAt(), shown.back().at, kFrame);
    EXPECT_EQ(starts, 1);

    // Each counted second has turned one of the last three lights.
    const StartCounter& counter = *Race().sceneObjects->gameCanvas->startCounter;
    ASSERT_GE(counter.lines.size(), 3u);
    for (std::size_t i = counter.lines.size() - 3; i < counter.lines.size(); ++i) {
        const Color& light = counter.lines[i]->color;
        EXPECT_NEAR(light.g, counter.to.g, 1e-4f) << "light " << i;
        EXPECT_NEAR(light.r, counter.to.r, 1e-4f) << "light " << i;
    }
}

TEST_F(CountdownTest, RunsOnGameTimeSoSlowerTimeStretchesIt) {
    Load("Vuzoz_Map.valley", GameModes::Time);
    Time::SetScale(0.5f);
    const std::vector<Shown> shown = CountDown();

    ASSERT_EQ(shown.size(), 4u);
    EXPECT_NEAR(shown.back().at, 2.0 * 3.0 / 1.5, 6.0 * kFrame);
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace kv
