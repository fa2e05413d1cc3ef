/*
 * Loads, saves and checks the daily event's record, and tells when a new day has to be started.
 */
#include "progression/daily_event_data.h"

#include "core/stored_record.h"
#include "engine/time/date_time.h"

namespace kv {

bool DailyEventStage::isStageComplete() const {
    // True for a stage without races, which is why `NewDay` tests for that case itself.
    return std::all_of(races.begin(), races.end(), [](const auto& race) { return race->completed; });
}

void DailyEventStage::Check(RecordIo& io) {
    // A stage beyond the day's is no stage, and the daily event starts the day anew.
    io.NotNegative("VideoAddTicketCount", VideoAddTicketCount);
}

bool DailyEventDataToSave::NewDay() const {
    return LastDay == 0 || stage.races.empty() || !DateTime::FromBinary(LastDay).SameDay(WallClock::Now());
}

void DailyEventDataToSave::Fields(RecordIo& io) {
    io.NotNull("currentRace", currentRace);
    io("TicketTimer", TicketTimer);
    io("VideoTimer", VideoTimer);
    io("VideoWasWatched", VideoWasWatched);
    io("LastDay", LastDay);
    io("stage", stage);
    io("tickets", tickets);
    if (!io.IsReading()) return;

    CheckStoredTimes(io, {"TicketTimer", "VideoTimer", "LastDay"}, TicketTimer, VideoTimer, LastDay);
    // Loading makes `currentRace` an object of its own. It is pointed back at the stage's race
    // with the same mode and track, so that completing one completes the other. Without a match it
    // stays separate.
    for (const auto& race : stage.races) {
        if (race->mode == currentRace->mode && race->mapID == currentRace->mapID) currentRace = race;
    }
}

}  // namespace kv
