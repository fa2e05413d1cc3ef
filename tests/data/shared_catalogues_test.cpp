/*
 * Checks the rules that the shared catalogues of levels, championships and tasks have to keep, so
 * that a wrong data entry fails here. Most loops walk a catalogue in its stored order and set a
 * trace, which puts the entry's name in the failure message. Two tests also feed small JSON texts
 * to the parser and expect bad entries to be refused with a JsonError.
 */
#include <set>

#include "engine/text/localization.h"
#include "progression/championship_catalogue.h"
#include "progression/task_catalogue.h"
#include "support/engine_test.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using SharedCataloguesTest = EngineTest;

TEST_F(SharedCataloguesTest, EveryModeOfATrackHasFiveEntriesThatGetHarderAndPayMore) {
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        // Find is compared by address, so a second level with the same ID fails: the lookup gives
        // the first one.
        EXPECT_EQ(AllLevels::Shared().Find(level.levelID), &level) << "listed twice";
        for (const auto& [mode, entries] : level.Targets) {
            SCOPED_TRACE(level.BestResultKey(mode));
            ASSERT_EQ(entries.size(), 5u);
            for (std::size_t i = 1; i < entries.size(); ++i) {
                const float step = entries[i].targetResult - entries[i - 1].targetResult;
                const bool byPlace = mode == GameModes::Drag || mode == GameModes::Duel;
                // Drag and Duel are exempt from the target check. For Time a harder target is a
                // smaller number, so 60 followed by 58 gives a step of -2 and passes; in the other
                // modes the target has to rise.
                EXPECT_TRUE(byPlace || (mode == GameModes::Time ? step < 0.0f : step > 0.0f));
                EXPECT_GT(entries[i].moneyPrize, entries[i - 1].moneyPrize);
                EXPECT_GT(entries[i].xpPrize, entries[i - 1].xpPrize);
            }
        }
    }
    // An unknown map name falls back to the first level in the shared catalogue, while a
    // default-constructed one gives null.
    EXPECT_EQ(AllLevels::Shared().GetMap("Nowhere"), &AllLevels::Shared().levels.front());
    EXPECT_EQ(AllLevels().GetMap("Nowhere"), nullptr);
}

TEST_F(SharedCataloguesTest, ANewPlayerHasATrackForEachModeAndTheDailyEventEnoughToDraw) {
    std::set<GameModes> open;
    // Locked levels count here too, since the level requirement applies to the set of open modes
    // alone.
    int road = 0, offroad = 0, drift = 0;
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        for (const auto& entry : level.Targets) {
            if (level.MinimumPlayerLevel <= 1) open.insert(entry.Mode);
        }
        (level.LevelHasOffroad ? offroad : road) += level.ContainGameMode(GameModes::Time);
        drift += level.ContainGameMode(GameModes::Drift);
    }
    EXPECT_EQ(open.size(), 5u);
    EXPECT_GE(road, 3);
    EXPECT_GE(offroad, 3);
    EXPECT_GE(drift, 4);
}

TEST_F(SharedCataloguesTest, ChampionshipsFollowTheirDependenciesAndNameRealRaces) {
    std::set<std::string> earlier;
    for (const ChampionshipInfo& championship : ChampionshipCatalogue::Shared().championships) {
        SCOPED_TRACE(championship.ChampionshipID);
        // The set holds just the championships already passed, so a dependency must stand earlier
        // in the list, and one that names itself fails.
        EXPECT_THAT(championship.Dependencies, testing::IsSubsetOf(earlier));
        EXPECT_TRUE(earlier.insert(championship.ChampionshipID).second);
        EXPECT_TRUE(Localization::HasTerm(championship.nameTerm));
    }
    EXPECT_THROW(FromJson<ChampionshipStage>(R"({"map": "Airfield.half", "gameMode": "Drift"})"), JsonError);
}

TEST_F(SharedCataloguesTest, TasksAreNumberedWithinTheirClassAndEachDailyOneCountsOneThing) {
    // The keys are views, so the text behind ClassName() has to outlive this map.
    std::map<std::string_view, int> counts;
    for (const TaskInfo& task : TaskCatalogue::Shared().tasks) {
        SCOPED_TRACE(task.taskID);
        // Numbers start at 1 and follow the list order within a class, so a gap, a swap or a
        // repeat fails.
        EXPECT_EQ(task.taskID, fmt::format("{}_{}", task.ClassName(), ++counts[task.ClassName()]));
        EXPECT_TRUE(Localization::HasTerm(task.TaskTerm));
        if (!task.IsDaily()) continue;

        int words = 0;
        for (const char* word : {"Drift", "Win", "Race", "Xp", "Money", "Distance"}) {
            // The search is case-sensitive and covers the whole ID: DailyWinTask_1 scores 1, while
            // an ID with both Drift and Race would score 2.
            words += task.taskID.find(word) != std::string::npos;
        }
        EXPECT_EQ(words, 1);
    }
}

TEST_F(SharedCataloguesTest, ATaskOfNoKnownClassIsRefusedByItsPlace) {
    const auto catalogue = [](std::string_view id) {
        // Doubled braces are literal ones to fmt; the single pair takes the ID. The valid task in
        // front puts the tested one at index 1.
        return fmt::format(R"({{"tasks": [{{"taskID": "DailyWinTask_1"}}, {{"taskID": "{}"}}]}})", id);
    };
    // Shows that the template itself parses, so the failures below come from the ID.
    EXPECT_EQ(FromJson<TaskCatalogue>(catalogue("GlobalDriftMapTask_2")).tasks.size(), 2u);
    for (const std::string_view id : {"DailyXp", "DailyGlobalXpTask_1", "GlobalFooTask_1", ""}) {
        SCOPED_TRACE(id);
        EXPECT_THAT([&] { FromJson<TaskCatalogue>(catalogue(id)); },
                    testing::ThrowsMessage<JsonError>(testing::StartsWith(fmt::format("tasks[1]: \"{}\"", id))));
    }
}

}  // namespace
}  // namespace kv
