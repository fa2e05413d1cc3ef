/*
 * Builds a trial's goals from its saved record and sets the window in which it runs. InitTask adds
 * one set of goals for each stored amount through the subclass's AddGoals, and UpdateTaskData
 * writes amounts back to the same record. A trial without a record has no goals but still gets its
 * window.
 */
#include "progression/trials/trial_task.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "progression/tasks/global_tasks.h"

namespace kv {
namespace {

VORLAN::DataManager& Store() {
    return *GameManager::Access->DataManager;
}

// The scope matters only to goals whose statistic is narrowed, so the others leave it at its
// default.
template <class GoalClass>
void Require(Task& trial, float current, float required, const StatisticScope& scope = {}) {
    trial.Goals.push_back(std::make_unique<GoalClass>(trial, "", /*completed=*/false, current, required, scope));
}

}  // namespace

void TrialTask::InitTask() {
    if (VORLAN::TrialTaskData* record = Store().GetTrialTaskData(taskID)) {
        // AddGoals runs once per stored amount, so an empty list would leave the trial without
        // goals.
        if (record->currentAmounts.empty()) record->currentAmounts.push_back(0.0f);
        for (const float amount : record->currentAmounts) AddGoals(amount);
        InitGoals();
        RestorePrize(record->prizeReceived);
    }
    SetupStartEndTime(DateTime::FromBinary(Store().Data().playerData.firstLaunchTime));
    // Needs the window set just above, since isAvailable is worked out from it.
    CheckTime(WallClock::Now());
}

void TrialTask::UpdateTaskData() {
    VORLAN::TrialTaskData* record = Store().GetTrialTaskData(taskID);
    if (record == nullptr) return;
    record->prizeReceived = PrizeReceived;
    // The list keeps its length: if it grew here, the next InitTask would add more sets of goals.
    const std::size_t count = std::min(record->currentAmounts.size(), Goals.size());
    for (std::size_t i = 0; i < count; ++i) record->currentAmounts[i] = Goals[i]->CurrentAmount;
}

void TrialTask::SetupStartEndTime(DateTime firstLaunch) {
    // With 24 hours to the start and 48 to the end, a first launch on Monday at 10:00 opens the
    // window on Tuesday at 10:00 and closes it on Thursday at 10:00.
    startTime = firstLaunch.AddHours(StartHoursFromLaunch);
    endTime = startTime.AddHours(HoursToEnd);
}

std::string TrialTask::GetTrialProgress() const {
    const auto done = std::count_if(Goals.begin(), Goals.end(), [](const auto& goal) {
        // Tuning at 300 of 300 counts even while Completed is still false; styling at 29 of 30
        // does not.
        return goal->Completed || goal->CurrentAmount >= goal->RequiredAmount;
    });
    return fmt::format("{}/{}", done, Goals.size());
}

void CollectingTrial::AddGoals(float currentAmount) {
    Require<GlobalCollectTuningGoal>(*this, currentAmount, 300.0f);
    Require<GlobalCollectStylingPartsGoal>(*this, currentAmount, 30.0f);
    Require<GlobalCollectVehicleGoal>(*this, currentAmount, 15.0f);
    Require<GlobalCollectCarTypeGoal>(*this, currentAmount, 3.0f, {.CarType = Enums::oldCarClass::A});
}

void TestTrial::AddGoals(float currentAmount) {
    Require<GlobalDriftGoal>(*this, currentAmount, 5000.0f);
    Require<GlobalDriftVehicleGoal>(*this, currentAmount, 50000.0f, {.Vehicle = OldVehicleName::Raizen});
}

}  // namespace kv
