#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "playtest/commands.h"
#include "playtest/phase.h"
#include "playtest/playthrough.h"
#include "playtest/reports.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

constexpr int kAllDrawnFrames = 240;  ///< The start, where cars and cameras settle, is drawn frame by frame,
constexpr int kDrawEvery = 10;        ///< and then one frame in this many, to the finish.
constexpr int kMostFrames = 120 * 60;

/// Races a Duel with the autopilot from a first launch, and gives what the game says of it at the finish.
std::string RaceDuel(std::string_view level, bool drawn) {
    const TempFolder folder;
    Playthrough game({.dataFolder = folder.Path()});
    const std::string race = fmt::format("race {} Duel", level);
    for (const std::string_view line : std::initializer_list<std::string_view>{
             "until garage", race, "until prepare", "tap RacePrepareScreen.Play", "autopilot on", "until racing"}) {
        const Reply reply = RunCommand(game, line);
        if (!reply.value("ok", false)) return reply.dump();
    }
    Screen::SetSize({96, 54});
    for (int frame = 0; frame < kMostFrames && CurrentPhase() != Phase::finish; ++frame) {
        game.App().SetDrawing(drawn && (frame < kAllDrawnFrames || frame % kDrawEvery == 0));
        game.Frames(1);
    }
    game.App().SetDrawing(false);
    return ReportState().dump();
}

class RaceDrawingTest : public testing::TestWithParam<std::string_view> {};

// The chase camera stands still while nothing is drawn, and the forest's undergrowth follows the camera.
INSTANTIATE_TEST_SUITE_P(Tracks, RaceDrawingTest, testing::Values("Coast.village", "Forest.maple"));

TEST_P(RaceDrawingTest, ADuelEndsTheSameToTheLastDigitWhetherItIsDrawnOrNot) {
    const std::string undrawn = RaceDuel(GetParam(), false);
    ASSERT_THAT(undrawn, testing::HasSubstr(R"("phase":"finish")"));
    ASSERT_THAT(undrawn, testing::HasSubstr(R"("mode":"Duel")"));
    EXPECT_EQ(RaceDuel(GetParam(), true), undrawn);
}

}  // namespace
}  // namespace kv
