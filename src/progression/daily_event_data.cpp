#include "progression/daily_event_data.h"

#include "engine/time/date_time.h"

namespace kv {

bool DailyEventStage::isStageComplete() const {
    return std::all_of(races.begin(), races.end(), [](const auto& race) { return race->completed; });
}

bool DailyEventDataToSave::NewDay() const {
    return LastDay == 0 || stage.races.empty() || !DateTime::FromBinary(LastDay).SameDay(WallClock::Now());
}

void DailyEventDataToSave::Fields(RecordIo& io) {
    io("currentRace", currentRace);
    io("TicketTimer", TicketTimer);
    io("VideoTimer", VideoTimer);
    io("VideoWasWatched", VideoWasWatched);
    io("LastDay", LastDay);
    io("stage", stage);
    io("tickets", tickets);
    if (!io.IsReading()) return;

    for (const auto& race : stage.races) {
        if (race->mode == currentRace->mode && race->mapID == currentRace->mapID) currentRace = race;
    }
}

}  // namespace kv
