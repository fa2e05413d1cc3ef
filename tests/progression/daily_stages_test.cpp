/*
 * Compares the races drawn by the current and the older stage generator with the shared level
 * list. The current one is judged by its mix of race kinds, its distinct tracks and its targets,
 * the older one by what it does when few tracks fit.
 */
#include <gmock/gmock.h>
#include <set>

#include "progression/daily_event/stage_generator.h"
#include "progression/legacy/older_stage_generator.h"
#include "support/hub_test.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using DailyStagesTest = HubTest;

TEST_F(DailyStagesTest, EachStageMixesRoadOffRoadAndDriftWithoutRepeats) {
    constexpr std::array<std::array<int, 3>, kDailyStageCount> kMixes{{{1, 1, 1}, {2, 1, 2}, {3, 3, 4}}};
    for (int index = 0; index < kDailyStageCount; ++index) {
        const DailyEventStage stage = GenerateDailyStage(index, AllLevels::Shared().levels);
        std::array<int, 3> mix{};
        std::set<std::string> distinct;
        for (const auto& race : stage.races) {
            const LevelTargetResults& track = *AllLevels::Shared().Find(race->mapID);
            // Drift is asked first, so a drift race on a track with off-road parts counts as drift
            // alone.
            ++mix[race->mode == GameModes::Drift ? 2 : track.LevelHasOffroad ? 1 : 0];
            distinct.insert(track.BestResultKey(race->mode));
            EXPECT_EQ(race->targetResult, track.FindTarget(race->mode, index)->targetResult);
        }
        EXPECT_EQ(mix, kMixes[index]);
        EXPECT_EQ(distinct.size(), stage.races.size());
    }
}

TEST_F(DailyStagesTest, TheOlderGeneratorReusesTracksAndGivesUpWhenNoneFits) {
    DailyEventStage stage;
    stage.levels = {AllLevels::Shared().Find("Harbour.quay"), AllLevels::Shared().Find("Airfield.half")};
    stage.awailibleGameModes = {GameModes::Time, GameModes::Drift};
    DrawRacesFromStageLevels(stage, 3, 0);
    ASSERT_THAT(stage.races, testing::SizeIs(3));
    for (const auto& race : stage.races) EXPECT_EQ(race->mapID, "Harbour.quay");

    // Without drift neither track fits, and the three races drawn before must be gone too, so a
    // failed draw leaves no old races behind.
    stage.awailibleGameModes = {GameModes::Time};
    DrawRacesFromStageLevels(stage, 3, 0);
    EXPECT_THAT(stage.races, testing::IsEmpty());
}

}  // namespace
}  // namespace kv
