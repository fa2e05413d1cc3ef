/*
 * Drives a whole game for a test: launches it on the test's folder, taps through screens with
 * waits around them, and reads back texts and logged events. `Launch` replaces the running game
 * but keeps the folder, so a restart finds the earlier save. Each run is checked by `TearDown`
 * when it ends, also before a restart.
 */
#include "support/game_test.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/platform/screen.h"
#include "engine/storage/files.h"
#include "engine/text/localization.h"

namespace kv {

namespace {

constexpr double kPatience = 3.0;    ///< s
constexpr double kSettleTime = 1.0;  ///< s: one screen closes, and the next opens.
constexpr double kRaceWait = 10.0;   ///< s: from the garage to the prepare screen, or from Play to the start.

}  // namespace

void GameTest::TearDown() {
    // There is no game if the launch threw.
    if (!game) return;
    EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty());
    // Expected errors excuse the log alone. Missing terms still fail the test.
    if (errorsExpected) return;
    EXPECT_THAT(Log::RecentErrors(), testing::IsEmpty());
}

void GameTest::Restart(double secondsAway) {
    game->Quit();
    KillAndRestart(secondsAway);
}

void GameTest::KillAndRestart(double secondsAway) {
    // The qualified name skips an override in a derived test, whose own checks belong to the end
    // of the test.
    GameTest::TearDown();
    // The time is read from the old game before `Launch` destroys it.
    Launch(game->Now().AddSeconds(secondsAway));
}

void GameTest::Tap(std::string_view action, int nth) {
    // When the wait is in vain, the tap says why.
    std::ignore = game->RunUntil([&] { return game->CanTap(action, nth); }, kPatience);
    game->Tap(action, nth);
    Wait(kSettleTime);
}

void GameTest::StartRace() {
    game->Until(Phase::prepare, kRaceWait);
    Tap("RacePrepareScreen.Play");
    game->Until(Phase::racing, kRaceWait);
}

void GameTest::WatchTheAdvert() {
    // Without this wait, the next would succeed at once, before the card shows. A failed assertion
    // leaves this helper, but not the test that called it.
    ASSERT_TRUE(game->RunUntil([] { return HasControl("AdvertCard.Close"); }, 5.0));
    ASSERT_TRUE(game->RunUntil([] { return !HasControl("AdvertCard.Close"); }, 60.0));
    Wait(1.0);
}

// Any part of a text matches, so "Level 1" is also found in "Level 12".
testing::AssertionResult GameTest::Shows(std::string_view text) {
    const std::string all = fmt::format("{}", fmt::join(Texts(), " | "));
    return testing::AssertionResult(all.find(text) != std::string::npos) << "the screen shows: " << all;
}

std::string GameTest::LabelOf(std::string_view action, int nth) {
    const std::optional<UiInspection::ControlInfo> control = Playthrough::FindControl(action, nth);
    if (!control) throw PlayError(fmt::format("no visible control {}", action));
    return control->label;
}

testing::AssertionResult GameTest::LooksTidy() {
    const glm::ivec2 usual = Screen::Size();
    std::string flaws;
    // The usual size comes last, so that the loop leaves the screen as it was.
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(2520, 1080), usual}) {
        Screen::SetSize(size);
        for (const std::string& flaw : UiInspection::Audit()) flaws += fmt::format("\n{}x{}: {}", size.x, size.y, flaw);
    }
    return testing::AssertionResult(flaws.empty()) << flaws;
}

std::vector<std::string> GameTest::Events(std::string_view name) const {
    const std::string journal = Files::Read(folder.Path() / "analytics.jsonl").value_or("");
    // The quotes make the match exact: "race" does not find "race_end".
    const std::string member = fmt::format(R"("name":"{}")", name);
    std::vector<std::string> lines;
    for (const std::string_view line : Split(journal, '\n')) {
        // Copied, since the views point into `journal`, which ends with this call.
        if (line.find(member) != std::string_view::npos) lines.emplace_back(line);
    }
    return lines;
}

void GameTest::Launch(DateTime now) {
    game.emplace(Simulation::Settings{.dataFolder = folder.Path(), .now = now});
    game->Until(Phase::garage);
    Wait(kSettleTime);
}

}  // namespace kv
