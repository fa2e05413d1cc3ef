// Look-ups and updates of the records in memory.

#include "data/data_manager.h"
#include "data/keyed_records.h"
#include "progression/carrier_data.h"

namespace kv::VORLAN {
namespace {

// Never appends: a replacement whose key matches no record is dropped. Where several records share
// the key, each becomes a copy of it.
template <class Record>
void ReplaceMatching(std::deque<Record>& records, const Record& replacement) {
    for (Record& record : records) {
        if (KeyOf(record) == KeyOf(replacement)) record = replacement;
    }
}

}  // namespace

// The pointer leads into the deque itself, so writing through it changes the record. Don't hold it
// across an `UpdateData` that replaces the whole list, which invalidates it.
GameModeData* DataManager::GetGameModeData(GameModes mode) {
    return FindRecord(_data.gameModes, mode);
}

MapData* DataManager::GetMapData(std::string_view mapID) {
    return FindRecord(_data.maps, mapID);
}

TaskData* DataManager::GetTaskData(std::string_view taskName) {
    return FindRecord(_data.taskData, taskName);
}

DailyTaskData* DataManager::GetDailyTaskData(std::string_view taskName) {
    return FindRecord(_data.dailyTaskData, taskName);
}

TrialTaskData* DataManager::GetTrialTaskData(std::string_view taskName) {
    return FindRecord(_data.trialsTaskData, taskName);
}

// The list holds shared pointers, so `FindRecord` gives a pointer to one of them. The copy
// returned shares the setup with the record, and keeps it alive even if the list is replaced.
std::shared_ptr<VehicleUtility::CarSetup> DataManager::GetCarSetup(OldVehicleName carName) {
    const auto* setup = FindRecord(_data.vehiclesData, carName);
    return setup ? *setup : nullptr;
}

void DataManager::UpdateData(const GameModeData& gameModeData) {
    ReplaceMatching(_data.gameModes, gameModeData);
}

void DataManager::UpdateData(const MapData& mapData) {
    ReplaceMatching(_data.maps, mapData);
}

// Assigns to the setup behind the pointer and leaves the pointer alone, so whoever got it from
// `GetCarSetup` sees the new values.
void DataManager::UpdateData(const VehicleUtility::CarSetup& carSetup) {
    for (const auto& setup : _data.vehiclesData) {
        if (setup->vehicleName == carSetup.vehicleName) *setup = carSetup;
    }
}

void DataManager::UpdateData(const TaskData& taskData) {
    ReplaceMatching(_data.taskData, taskData);
}

void DataManager::UpdateData(const DailyTaskData& dailyTaskData) {
    ReplaceMatching(_data.dailyTaskData, dailyTaskData);
}

// Relies on both lists having the same order, as no key is compared. With 3 entries in the
// snapshot and 5 records, the last 2 records keep their flags; stages beyond the shorter list are
// likewise left alone.
void DataManager::TakeChampionships(const CarrierData& snapshot) {
    for (int i = 0; i < std::min(Count(snapshot.data), Count(_data.championships)); ++i) {
        const CarrierData::ChampionshipData& from = snapshot.data[i];
        ChampionshipData& record = _data.championships[i];
        record.isSkipped = from.isSkipped;
        std::copy_n(from.Stages.begin(), std::min(from.Stages.size(), record.stagesDone.size()),
                    record.stagesDone.begin());
    }
}

void DataManager::UpdateDailyTasksData(int playerPosition, float playerDriftPoints, int moneyPrize, int xpPrize,
                                       float playerDistance) {
    // Position 0 is first place, so only that counts as a win. "Race" gains 1 at every call,
    // whatever the result.
    const std::pair<std::string_view, float> gains[] = {
        {"Drift", playerDriftPoints},        {"Win", playerPosition == 0 ? 1.0f : 0.0f}, {"Race", 1.0f},
        {"Xp", static_cast<float>(xpPrize)}, {"Money", static_cast<float>(moneyPrize)},  {"Distance", playerDistance},
    };
    for (DailyTaskData& task : _data.dailyTaskData) {
        for (const auto& [word, gain] : gains) {
            // The search is case-sensitive and doesn't stop at the first word found. An id that
            // contains both "Win" and "Race" gains 2 for a victory and 1 for any other place.
            if (task.id.find(word) != std::string::npos) task.currentAmount += gain;
        }
    }
}

}  // namespace kv::VORLAN
