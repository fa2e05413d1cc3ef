#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "playtest/commands.h"
#include "playtest/playthrough.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

/// Plays the lines from a first launch, and gives the first reply that is not ok, or nothing.
std::string FirstFailure(const std::vector<std::string_view>& lines) {
    const TempFolder folder;
    Playthrough game({.dataFolder = folder.Path()});
    for (const std::string_view line : lines) {
        const Reply reply = RunCommand(game, line);
        if (!reply.value("ok", false)) return std::string(line) + ": " + reply.dump();
    }
    return {};
}

// A script waits for a phase and then acts in it at once, as the README's pictures and outside scripts do.
TEST(Scripts, ActAsSoonAsTheirPhaseHasBegun) {
    const std::vector<std::vector<std::string_view>> scripts{
        {"until garage", "tap HomeNew.OpenMyVehicles"},
        {"until garage", "tap HomeNew.TabGameModes", "until garage", "tap GameModes.SelectGameMode(Time)"},
        {"until garage", "race Airfield.quarter Drag", "until prepare", "tap PauseMenu.BackToGarage", "until garage",
         "tap HomeNew.TabGameModes"},
        // Between two of the garage's screens, a race still starts.
        {"until garage", "tap HomeNew.OpenMyVehicles", "race Airfield.quarter Drag", "until prepare"},
    };
    for (const auto& script : scripts) EXPECT_EQ(FirstFailure(script), "");
}

}  // namespace
}  // namespace kv
