/*
 * Writes made-up race results into the loaded save, or clears them. Each operation first looks up
 * every record that it will touch and only then writes, so a missing record throws while the save
 * is still unchanged. A race counts in the records of its track, its mode and its car, and its
 * drift also feeds the daily drift tasks. The tasks come from the board on the same object.
 */
#include "tools/progression/fake_data_update.h"

#include <stdexcept>

#include "core/game_manager.h"
#include "core/saturating.h"
#include "data/data_manager.h"
#include "garage/garage.h"
#include "progression/tasks/daily_tasks.h"
#include "progression/tasks/global_tasks.h"
#include "progression/tasks/tasks.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

namespace {

constexpr double kResetDelay = 5.0;  ///< s

VORLAN::DataManager& Saves() {
    return *GameManager::Access->DataManager;
}

template <class Record>
Record& Require(Record* record, const std::string& what) {
    if (record == nullptr) throw std::runtime_error("FakeDataUpdate: the save has no record of " + what);
    return *record;
}

/// The three records that a race counts in.
struct RaceRecords {
    explicit RaceRecords(const FakeDataUpdate& tool)
        : map(Require(Saves().GetMapData(tool.levelID), "the track " + tool.levelID)),
          mode(Require(Saves().GetGameModeData(tool.GameModes), "the game mode")),
          car(Require(Saves().GetCarSetup(tool.Garage->CurrentVehicle->CarName).get(), "the car on show")) {}

    // The three records are of different types, so the change must be a generic callable that uses
    // only fields they all have.
    template <class Change>
    void ForEach(Change change) const {
        change(map);
        change(mode);
        change(car);
    }

    VORLAN::MapData& map;
    VORLAN::GameModeData& mode;
    VehicleUtility::CarSetup& car;
};

// Holds the total at the limit of int where a plain sum would overflow.
void Add(int& total, int amount) {
    total = SaturatingAdd(total, amount);
}

}  // namespace

void FakeDataUpdate::UpdateData() {
    // This and the task loop below can throw, so both must stay ahead of the first write.
    const RaceRecords records(*this);
    std::vector<VORLAN::DailyTaskData*> driftTasks;
    for (const Ref<Task>& task : Board().tasks) {
        if (task->ClassName() != "DailyDriftTask") continue;
        driftTasks.push_back(&Require(Saves().GetDailyTaskData(task->taskID), "the task " + task->taskID));
    }

    records.ForEach([this](auto& record) {
        Add(record.winCount, isWin ? 1 : 0);
        Add(record.raceCount, 1);
        Add(record.moneyEarned, money);
        Add(record.xpEarned, xp);
    });
    // Drift is added to the track and the car only; the mode record takes no part in it.
    Add(records.map.driftEarned, drift);
    Add(records.car.driftEarned, drift);
    for (VORLAN::DailyTaskData* task : driftTasks) task->currentAmount += static_cast<float>(drift);
}

void FakeDataUpdate::ResetData() {
    const RaceRecords records(*this);
    // Comes after the race records are found and before they are cleared. A missing race record
    // therefore stops the reset before any task changes, and a missing task record stops it before
    // any race total does.
    ResetTaskPrizes();
    records.ForEach([this](auto& record) {
        if (isWin) record.winCount = 0;
        record.raceCount = record.moneyEarned = record.xpEarned = 0;
    });
    records.map.driftEarned = records.car.driftEarned = 0;
}

void FakeDataUpdate::ResetTaskPrizes() {
    std::vector<VORLAN::TaskData*> lifetime;
    std::vector<VORLAN::DailyTaskData*> daily;
    for (const Ref<Task>& task : Board().tasks) {
        const std::string what = "the task " + task->taskID;
        // Every task that is not a global one is taken for a daily one, so a new kind of task
        // needs its own branch here.
        if (dynamic_cast<const GlobalTask*>(task.Get())) {
            lifetime.push_back(&Require(Saves().GetTaskData(task->taskID), what));
        } else {
            daily.push_back(&Require(Saves().GetDailyTaskData(task->taskID), what));
        }
    }
    for (VORLAN::TaskData* record : lifetime) record->prizeReceived = false;
    for (VORLAN::DailyTaskData* record : daily) {
        record->prizeReceived = false;
        record->currentAmount = 0.0f;
    }
}

void FakeDataUpdate::UpdateTimer() {
    Board().ResetDailyTasksAt(WallClock::Now().AddSeconds(kResetDelay));
}

Tasks& FakeDataUpdate::Board() const {
    return Owner().Get<Tasks>();
}

}  // namespace kv
