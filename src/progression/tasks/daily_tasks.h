#pragma once

#include <optional>

#include "progression/tasks/statistic.h"
#include "progression/tasks/task.h"

namespace kv {

/// Reads its amount from its task's saved record, which the save-game store raises after every race.
class DailyGoal : public Goal {
public:
    using Goal::Goal;

    void Init() override;
    void Evaluate() override;
};

/// A task whose progress and prize are saved, and start afresh every day.
class DailyTask : public Task {
public:
    void InitTask() override;
    void UpdateTaskData() override;
    /// Forgets the progress and the prize, taken or not.
    void StartNewDay();
};

enum class DailyCounter { Distance, Drift, Money, RaceCount, Win, Xp };

std::optional<DailyCounter> CounterOfTaskClass(std::string_view className);
GoalSubject SubjectOf(DailyCounter counter);

/// A daily task with one `DailyGoal`. The counter only names it: a word of its id decides what its record grows by.
class CounterTask : public DailyTask {
public:
    explicit CounterTask(DailyCounter counted) : counter(counted) {}

    int requiredAmount = 0;

    void InitTask() override;
    std::string_view ClassName() const override;

private:
    DailyCounter counter;
};

// The family

template <DailyCounter Counted>
struct DailyTaskOf final : CounterTask {
    DailyTaskOf() : CounterTask(Counted) {}
};

using DailyDistanceTask = DailyTaskOf<DailyCounter::Distance>;
using DailyDriftTask = DailyTaskOf<DailyCounter::Drift>;
using DailyMoneyTask = DailyTaskOf<DailyCounter::Money>;
using DailyRaceCountTask = DailyTaskOf<DailyCounter::RaceCount>;
using DailyWinTask = DailyTaskOf<DailyCounter::Win>;
using DailyXpTask = DailyTaskOf<DailyCounter::Xp>;

using DailyDistanceGoal = DailyGoal;
using DailyDriftGoal = DailyGoal;
using DailyMoneyGoal = DailyGoal;
using DailyRaceCountGoal = DailyGoal;
using DailyWinGoal = DailyGoal;
using DailyXpGoal = DailyGoal;

}  // namespace kv
