/*
 * Runs the daily tasks on amounts kept in the save. A goal copies its amount from the task's
 * record and lets `Goal` judge it, while the task restores its prize from the same record and
 * writes both back. One table links each counter to its class name and subject.
 */
#include "progression/tasks/daily_tasks.h"

#include <array>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/base/containers.h"

namespace kv {
namespace {

struct Definition {
    std::string_view taskClass;
    GoalSubject subject;
};

/// In the order of `DailyCounter`.
constexpr std::array<Definition, 6> kDefinitions{{
    {"DailyDistanceTask", GoalSubject::Distance},
    {"DailyDriftTask", GoalSubject::Drift},
    {"DailyMoneyTask", GoalSubject::Cash},
    {"DailyRaceCountTask", GoalSubject::Races},
    {"DailyWinTask", GoalSubject::Wins},
    {"DailyXpTask", GoalSubject::Xp},
}};

/// A task that the save does not know has made no progress.
VORLAN::DailyTaskData RecordOf(const Task& task) {
    // The result is a copy, so changing it does not change the save.
    const VORLAN::DailyTaskData* record = GameManager::Access->DataManager->GetDailyTaskData(task.taskID);
    return record != nullptr ? *record : VORLAN::DailyTaskData();
}

}  // namespace

std::optional<DailyCounter> CounterOfTaskClass(std::string_view className) {
    // The row's index is the counter's value, so the table and the enum must be reordered
    // together.
    const int index =
        IndexIf(kDefinitions, [className](const Definition& each) { return each.taskClass == className; });
    return index < 0 ? std::nullopt : std::optional(static_cast<DailyCounter>(index));
}

GoalSubject SubjectOf(DailyCounter counter) {
    return kDefinitions.at(static_cast<std::size_t>(counter)).subject;
}

void DailyGoal::Init() {
    // A completed goal shows its full amount without asking the save.
    CurrentAmount = Completed ? RequiredAmount : RecordOf(*Task).currentAmount;
}

void DailyGoal::Evaluate() {
    CurrentAmount = RecordOf(*Task).currentAmount;
    Goal::Evaluate();
}

void DailyTask::InitTask() {
    // The prize is restored before the base set-up here, whereas `GlobalTask` does it afterwards.
    RestorePrize(RecordOf(*this).prizeReceived);
    Task::InitTask();
}

void DailyTask::UpdateTaskData() {
    GameManager::Access->DataManager->UpdateData(
        VORLAN::DailyTaskData{taskID, Goals.at(0)->CurrentAmount, PrizeReceived});
}

void DailyTask::StartNewDay() {
    Goal& goal = *Goals.at(0);
    // The fields are cleared directly, since `Evaluate` would read the old amount back.
    goal.CurrentAmount = 0.0f;
    goal.Completed = false;
    Completed = false;
    PrizeReceived = false;
    // Saves the zero, or the next `Evaluate` would bring yesterday's amount back.
    UpdateTaskData();
}

void CounterTask::InitTask() {
    const auto required = static_cast<float>(requiredAmount);
    // The goal must exist before `InitGoals`. Each call adds one, while saving looks at the first
    // alone.
    Goals.push_back(std::make_unique<DailyGoal>(*this, "", /*completed=*/false, 0.0f, required));
    InitGoals();
    DailyTask::InitTask();
}

std::string_view CounterTask::ClassName() const {
    return kDefinitions.at(static_cast<std::size_t>(counter)).taskClass;
}

}  // namespace kv
