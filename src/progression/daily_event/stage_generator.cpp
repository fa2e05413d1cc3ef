/*
 * Draws one stage of the daily event from the list of tracks. The tracks are first sorted into
 * three pools by what they offer, each pool is drawn from as often as the stage's plan says, and a
 * final shuffle mixes the kinds.
 */
#include "progression/daily_event/stage_generator.h"

#include <array>

#include "core/my_math.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using Pool = std::vector<const LevelTargetResults*>;

struct StagePlan {
    int road;
    int offRoad;
    int drift;
    int difficulty;
};

// Indexed by stage. The last one asks for 3 + 3 + 4 = 10 races, the number in `kMostDailyRaces`.
constexpr std::array<StagePlan, kDailyStageCount> kPlans{{{1, 1, 1, 0}, {2, 1, 2, 1}, {3, 3, 4, 2}}};
constexpr int kVideoTicketCount = 3;

// The pool is a copy that shrinks with each draw, so one call doesn't repeat a track: 2 tracks and
// a count of 3 give 2 races. A track with both modes can still come once for each.
void DrawFrom(Pool pool, int count, GameModes mode, int difficulty, DailyEventStage& stage) {
    for (; count > 0 && !pool.empty(); --count) {
        const auto drawn = pool.begin() + Random::Range(0, Count(pool));
        const LevelTargetResults& track = **drawn;
        pool.erase(drawn);
        stage.races.push_back(std::make_shared<DailyEventRace>(
            DailyEventRace{mode, track.levelID, track.GetTargetResult(mode, difficulty)}));
    }
}

}  // namespace

DailyEventStage GenerateDailyStage(int index, const std::vector<LevelTargetResults>& tracks) {
    Pool road;
    Pool offRoad;
    Pool drift;
    for (const LevelTargetResults& track : tracks) {
        if (track.ContainGameMode(GameModes::Time)) (track.LevelHasOffroad ? offRoad : road).push_back(&track);
        if (track.ContainGameMode(GameModes::Drift)) drift.push_back(&track);
    }

    DailyEventStage stage;
    stage.StageIteration = index;
    stage.VideoAddTicketCount = kVideoTicketCount;
    const StagePlan& plan = kPlans.at(index);
    DrawFrom(road, plan.road, GameModes::Time, plan.difficulty, stage);
    DrawFrom(offRoad, plan.offRoad, GameModes::Time, plan.difficulty, stage);
    DrawFrom(drift, plan.drift, GameModes::Drift, plan.difficulty, stage);
    NotMyExt::Shuffle(stage.races);
    return stage;
}

}  // namespace kv
