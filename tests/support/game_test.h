#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "playtest/playthrough.h"
#include "support/temp_folder.h"

namespace kv {

/// The whole game, played by taps from a first launch. A test starts in the garage.
class GameTest : public testing::Test {
protected:
    void SetUp() override { Launch(); }
    /// Fails the test if the game has logged an error or shown a term without a text.
    void TearDown() override;

    /// Closes the game as the window's button does, and starts it again on the same save, `secondsAway` later.
    void Restart(double secondsAway = 0.0);
    /// The same after a crash: only what had been written is there.
    void KillAndRestart(double secondsAway = 0.0);

    /// Waits a moment for the control, taps it, and lets the screen settle. `game->Tap` does only the middle.
    void Tap(std::string_view action, int nth = 0);
    void Wait(double seconds) { game->Run(seconds); }
    /// Waits for the prepare screen, taps Play, and waits for the start.
    void StartRace();
    /// Waits for the advert card to show, and to close when its time is up.
    void WatchTheAdvert();

    static GameManager& Hub() { return *GameManager::Access; }
    static std::vector<std::string> Texts() { return UiInspection::VisibleTexts(); }
    /// Some visible text holds this one.
    static testing::AssertionResult Shows(std::string_view text);
    static bool HasControl(std::string_view action) { return Playthrough::FindControl(action).has_value(); }
    /// The texts on a visible control.
    static std::string LabelOf(std::string_view action, int nth = 0);
    /// No text overflows at any of the screen shapes from 4:3 to 21:9.
    static testing::AssertionResult LooksTidy();

    /// The lines of `analytics.jsonl` that report an event of that name.
    std::vector<std::string> Events(std::string_view name) const;

    TempFolder folder;
    std::optional<Playthrough> game;
    bool errorsExpected = false;

private:
    void Launch(DateTime now = Simulation::Settings().now);
};

}  // namespace kv
