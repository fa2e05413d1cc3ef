/*
 * Draws a stage's races at random from the stage's own tracks, pairing each track with a mode it
 * offers. Tracks are used up from a copy of the list, and a new copy is taken when more races are
 * needed.
 */
#include "progression/legacy/older_stage_generator.h"

#include <optional>

#include "engine/base/containers.h"
#include "engine/math/random.h"
#include "progression/daily_event_data.h"
#include "world/all_levels.h"

namespace kv {
namespace {

// The pool must not be empty. The value is copied out first, because erasing invalidates the
// iterator.
template <class T>
T TakeRandom(std::vector<T>& pool) {
    const auto drawn = pool.begin() + Random::Range(0, Count(pool));
    const T value = *drawn;
    pool.erase(drawn);
    return value;
}

// Modes the track lacks are dropped one by one; the result is empty when none fits.
std::optional<GameModes> DrawMode(const LevelTargetResults& track, std::vector<GameModes> modes) {
    while (!modes.empty()) {
        const GameModes mode = TakeRandom(modes);
        if (track.ContainGameMode(mode)) return mode;
    }
    return std::nullopt;
}

}  // namespace

void DrawRacesFromStageLevels(DailyEventStage& stage, int count, int difficulty) {
    stage.races.clear();
    // With 3 usable tracks and a count of 5, the first pass gives 3 races and the second 2. A
    // first pass without any race ends the loop, which could never finish otherwise.
    do {
        auto pool = stage.levels;
        while (!pool.empty() && Count(stage.races) < count) {
            const LevelTargetResults& track = *TakeRandom(pool);
            if (const auto mode = DrawMode(track, stage.awailibleGameModes)) {
                stage.races.push_back(std::make_shared<DailyEventRace>(
                    DailyEventRace{*mode, track.levelID, track.GetTargetResult(*mode, difficulty)}));
            }
        }
    } while (!stage.races.empty() && Count(stage.races) < count);
}

}  // namespace kv
