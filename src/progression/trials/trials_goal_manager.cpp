/*
 * Fills the trials screen's goal rows from a list of goals, matching row to goal by index. Each
 * visible row takes its icon, title, progress text and slider value from one statistic goal.
 */
#include "progression/trials/trials_goal_manager.h"

#include "core/my_math.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "progression/tasks/global_tasks.h"

namespace kv {

void TrialsGoalManager::UpdateGoals(const std::vector<std::unique_ptr<Goal>>& goals) {
    for (int i = 0; i < Count(TrialGoalUis); ++i) {
        TrialGoalUI& row = *TrialGoalUis[i];
        row.Owner().SetActive(HasIndex(goals, i));
        if (!HasIndex(goals, i)) continue;
        // Goals beyond the last row are not shown: with 3 rows and 5 goals, the last 2 are left
        // out.
        if (const auto* goal = dynamic_cast<const StatisticGoal*>(goals[i].get())) UpdateGoal(row, *goal);
    }
}

void TrialsGoalManager::UpdateGoal(TrialGoalUI& row, const StatisticGoal& goal) const {
    row.Icon->sprite = Icons.at(static_cast<std::size_t>(SubjectOf(goal.statistic)));
    row.ProgressText->SetText(goal.ProgressText());
    row.ProgressSlider->SetValue(GetGoalTotalProgress(goal));
    row.Name->SetText(goal.ScopedTitle(GoalTerms.at(static_cast<std::size_t>(goal.statistic))));
}

float TrialsGoalManager::GetGoalTotalProgress(const Goal& goal) {
    // An amount of 30 out of 120 gives 0.25, and 150 out of 120 gives 1.25.
    return MyMath::Remap(goal.CurrentAmount, 0.0f, goal.RequiredAmount, 0.0f, 1.0f);
}

}  // namespace kv
