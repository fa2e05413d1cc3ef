#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "playtest/simulation.h"
#include "support/temp_folder.h"

namespace kv {

/// A test with a new player's hub: both stores are loaded, and the scene is otherwise empty. The game's scenes are
/// registered, and the data folder lasts for the whole test.
class HubTest : public testing::Test {
protected:
    HubTest() { Launch(); }

    static GameManager& Hub() { return *GameManager::Access; }
    static PlayerProfile& Player() { return Hub().Player; }
    static GameSessionSettings& Session() { return Hub().settings; }
    static VORLAN::DataManager& Saves() { return *Hub().DataManager; }
    static VORLAN::Data& Saved() { return Saves().Data(); }
    static PlayerDataManager& Inventory() { return *Hub().playerDataManager; }

    Simulation& Sim() { return *simulation; }
    const std::filesystem::path& DataFolder() const { return folder.Path(); }
    void Frames(int count) { Sim().Frames(count); }
    /// Real seconds.
    void Run(double seconds) { Sim().Run(seconds); }
    void MoveClock(double seconds) { Sim().MoveClock(seconds); }

    // Both of these start the game again on the same data folder, and every reference into the old run is stale.
    // `beforeLaunch` runs in the new engine before there is a hub: the place to tamper with `Prefs`.

    /// Quits as a player does, which saves.
    void Restart(const Action& beforeLaunch = {});
    /// Dies at the end of the next frame, with only what the game has chosen to store by then.
    void CrashAndRestart(const Action& beforeLaunch = {});

private:
    void Launch(const Action& beforeLaunch = {});

    TempFolder folder;
    std::optional<Simulation> simulation;
};

}  // namespace kv
