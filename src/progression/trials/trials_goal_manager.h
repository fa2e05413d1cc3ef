#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class Goal;
class Image;
class Slider;
class StatisticGoal;
class Text;

/// The widgets of one goal's row.
class TrialGoalUI final : public Component {
public:
    Ref<Image> Icon;
    Ref<Text> Name;
    Ref<Text> ProgressText;
    Ref<Slider> ProgressSlider;
};

/// Fills the goal rows of the trials screen.
class TrialsGoalManager final : public Component {
public:
    std::vector<Ref<TrialGoalUI>> TrialGoalUis;
    std::vector<Sprite> Icons;           ///< By `GoalSubject`.
    std::vector<std::string> GoalTerms;  ///< By `Statistic`.

    /// Shows a row for each goal, as far as the rows reach, and hides the rest.
    void UpdateGoals(const std::vector<std::unique_ptr<Goal>>& goals);
    void UpdateGoal(TrialGoalUI& row, const StatisticGoal& goal) const;
    /// Not clamped.
    static float GetGoalTotalProgress(const Goal& goal);
};

}  // namespace kv
