/*
 * Measures lifetime tasks afresh from the statistics, and keeps only the prize flag in the save.
 */
#include "progression/tasks/global_tasks.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/ui/text.h"
#include "progression/tasks/ui_task.h"

namespace kv {

StatisticGoal::StatisticGoal(Statistic measured, kv::Task& task, std::string description, bool completed,
                             float currentAmount, float requiredAmount, StatisticScope within)
    : Goal(task, std::move(description), completed, currentAmount, requiredAmount),
      statistic(measured),
      scope(std::move(within)) {}

void StatisticGoal::Init() {
    CurrentAmount = Completed ? RequiredAmount : ReadStatistic(statistic, scope);
}

void StatisticGoal::Evaluate() {
    // If the statistic falls to 80 of 100 after completion, the amount shows 80 but `Completed`
    // stays true, as `Goal::Evaluate` returns early.
    CurrentAmount = ReadStatistic(statistic, scope);
    Goal::Evaluate();
}

void GlobalTask::InitTask() {
    Task::InitTask();
    const VORLAN::TaskData* record = GameManager::Access->DataManager->GetTaskData(taskID);
    // A task without a record counts as one whose prize is not taken.
    RestorePrize(record != nullptr && record->prizeReceived);
}

void GlobalTask::UpdateTaskData() {
    GameManager::Access->DataManager->UpdateData(VORLAN::TaskData{taskID, PrizeReceived});
}

void StatisticTask::InitTask() {
    const auto required = static_cast<float>(requiredAmount);
    // The goal takes the amount and scope as they are now, so both must be set before this call.
    Goals.push_back(std::make_unique<StatisticGoal>(statistic, *this, "", /*completed=*/false, 0.0f, required, scope));
    InitGoals();
    GlobalTask::InitTask();
}

void StatisticTask::TaskText() {
    // `Title` fills in the amount first, then `NameScope` the car, class, mode or map.
    taskUI->TaskNameUI->SetText(NameScope(Goals.at(0)->Title(TaskTerm), statistic, scope));
}

}  // namespace kv
