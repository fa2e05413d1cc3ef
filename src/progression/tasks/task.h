#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "progression/tasks/goal.h"

namespace kv {

class UITask;

/// An objective with a one-time reward. It is completed when all of its goals are.
class Task : public Component {
public:
    std::string taskID = "1";     ///< Key of its saved record.
    float difficultyRate = 0.0f;  ///< Higher rows come first on a board.
    std::vector<std::unique_ptr<Goal>> Goals;
    bool Completed = false;
    bool PrizeReceived = false;
    std::string TaskTerm;
    Ref<UITask> taskUI;

    /// Titles the row. Concrete tasks add their goals first, so call it only once.
    virtual void InitTask();
    /// Lets a task write a title of its own.
    virtual void TaskText() {}
    /// Copies the state into the saved record, in memory.
    virtual void UpdateTaskData() {}
    virtual void UpdateGoals() {}
    virtual float GetTaskDifficulty() const { return difficultyRate; }
    /// What its id starts with.
    virtual std::string_view ClassName() const { return "Task"; }

    /// Names it as the first of its class, and links the row widget on its object.
    void Reset();

    void EvaluateGoals();
    void CheckTaskGoals();
    /// The mean of the goals' progress, 0..1.
    float GetGoalsProgress() const;
    void UpdateUI();

    bool IsPrizeReady() const { return Completed && !PrizeReceived; }
    /// Pays and saves, if the prize is ready.
    void GiveReward();
    /// Pays a prize that was taken once more.
    void DoubleReward();

protected:
    void InitGoals();
    /// A task whose prize is taken counts as completed, whatever its goals measure.
    void RestorePrize(bool received);
};

}  // namespace kv
