/*
 * Carries a task from its goals to a paid prize. Evaluating the goals copies their state to the
 * saved record but leaves Completed alone, so CheckTaskGoals has to follow EvaluateGoals.
 * GiveReward then pays, redraws the row and saves, and DoubleReward runs that same path again.
 */
#include "progression/tasks/task.h"

#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "progression/tasks/task_reward.h"
#include "progression/tasks/ui_task.h"
#include "services/analytics/analytics_manager.h"

namespace kv {

void Task::Reset() {
    taskID = std::string(ClassName()) + "_1";
    taskUI = Owner().Find<UITask>();
}

void Task::InitTask() {
    taskUI->TaskNameUI->SetText(Goals.at(0)->Title(TaskTerm));
    // The row's buttons reach the task through this link.
    taskUI->task = this;
    TaskText();
}

void Task::InitGoals() {
    for (const auto& goal : Goals) goal->Init();
}

void Task::RestorePrize(bool received) {
    if (received) Completed = PrizeReceived = true;
}

void Task::EvaluateGoals() {
    for (const auto& goal : Goals) goal->Evaluate();
    UpdateTaskData();
}

void Task::CheckTaskGoals() {
    Completed = std::all_of(Goals.begin(), Goals.end(), [](const auto& goal) { return goal->Completed; });
}

float Task::GetGoalsProgress() const {
    // Goals weigh the same: 1.0 and 0.5 of two goals give 0.5 + 0.25 = 0.75. Without goals the
    // loop never divides, and the result is 0.
    float mean = 0.0f;
    for (const auto& goal : Goals) mean += goal->GetProgress() / static_cast<float>(Goals.size());
    return Clamp(mean, 0.0f, 1.0f);
}

void Task::UpdateUI() {
    taskUI->Show(*this);
}

void Task::GiveReward() {
    if (!IsPrizeReady()) return;

    constexpr auto kOrigin = VORLAN::AnalyticsVocabulary::ParameterResourceSourceTypes::tasks;
    GameManager& hub = *GameManager::Access;
    const auto [kind, amount] = TaskReward::Of(taskUI->TaskRewardType);
    if (kind == TaskReward::Kind::cash) {
        hub.Player.AddMoney(amount);
        hub.AnalyticsManager->OnPlayerGotCash(kOrigin, amount);
    } else {
        hub.Player.AddCrystals(amount);
        hub.AnalyticsManager->OnPlayerGotCrystals(kOrigin, amount);
    }
    hub.AnalyticsManager->OnTaskReceived(taskID, kind, amount, TaskReward::CurrentSource());
    taskUI->FlyPrize();

    // Set before the redraw, the record and the save, which must all see the prize as taken.
    PrizeReceived = true;
    UpdateUI();
    UpdateTaskData();
    hub.SaveProgress();
}

void Task::DoubleReward() {
    if (!Completed || !PrizeReceived) return;
    // Makes IsPrizeReady true again, or GiveReward would return without paying.
    PrizeReceived = false;
    GiveReward();
}

}  // namespace kv
