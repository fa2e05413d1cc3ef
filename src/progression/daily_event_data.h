#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game_modes.h"
#include "engine/storage/record.h"
#include "progression/ticket_system.h"

namespace kv {

struct LevelTargetResults;

struct DailyEventRace {
    GameModes mode = GameModes::Time;
    std::string mapID;
    float targetResult = 0.0f;  ///< Seconds, or drift points.
    bool completed = false;

    KV_CHECKED_FIELDS(mode, mapID, targetResult, completed)
    void Check(RecordIo& io) { io.NotNegative("targetResult", targetResult); }
};

struct DailyEventStage {
    using Race = DailyEventRace;

    int StageIteration = 0;  ///< The stage's index in the day.
    int VideoAddTicketCount = 0;
    std::vector<std::shared_ptr<Race>> races;
    bool prizeWasGet = false;  ///< The last stage's prize is taken.

    // What the older generator draws from; not saved.
    std::vector<const LevelTargetResults*> levels;
    std::vector<GameModes> awailibleGameModes;

    bool isStageComplete() const;

    KV_CHECKED_FIELDS(StageIteration, VideoAddTicketCount, races, prizeWasGet)
    void Check(RecordIo& io);
};

/// What is stored of the daily event.
struct DailyEventDataToSave {
    /// The race started last, never null. It is the very object that `stage.races` holds, also after loading.
    std::shared_ptr<DailyEventRace> currentRace = std::make_shared<DailyEventRace>();
    std::int64_t LastDay = 0;  ///< Stored time at which the day's first stage was drawn; 0 for never.
    DailyEventStage stage;
    TicketSystem tickets;

    // Part of the stored form only.
    std::int64_t TicketTimer = 0;
    std::int64_t VideoTimer = 0;
    bool VideoWasWatched = false;

    /// The day of the year has changed (the year itself is not compared), or there are no races to drive.
    bool NewDay() const;

    void Fields(RecordIo& io);
};

}  // namespace kv
