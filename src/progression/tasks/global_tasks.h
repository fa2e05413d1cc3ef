/*
 * Ties lifetime statistics to goals and tasks. One goal class and one task class do the work for
 * whichever `Statistic` they hold, and two templates turn each value into a type of its own, so
 * that the aliases need no statistic passed in. A task is given its id, amount and scope, then
 * `InitTask` builds the goal from them. From there the goal measures through `ReadStatistic`, and
 * the prize flag travels between the task and the save.
 */
#pragma once

#include <utility>

#include "progression/tasks/statistic.h"
#include "progression/tasks/task.h"

namespace kv {

/// Reads its amount from the player's lifetime statistics. Once completed it stays so, even if they fall.
class StatisticGoal : public Goal {
public:
    // `currentAmount` lasts only until `Init`, which replaces it. The default for `within` suits
    // statistics without a scope; for a scoped one the matching field must be set, because it is
    // used as it stands.
    StatisticGoal(Statistic measured, kv::Task& task, std::string description, bool completed, float currentAmount,
                  float requiredAmount, StatisticScope within = {});

    // Takes the required amount if the goal is already completed, else a fresh reading.
    void Init() override;
    // Takes a new reading on each call, so the amount can go down as well as up.
    void Evaluate() override;
    /// Its `Title`, with the scope named too.
    std::string ScopedTitle(std::string_view term) const { return NameScope(Title(term), statistic, scope); }

    // Also decides which field of `scope` counts.
    Statistic statistic;
    // Just the field that the statistic's reading takes is used; the others can keep their
    // defaults.
    StatisticScope scope;
};

/// A lifetime task: the save holds only whether its prize is taken.
class GlobalTask : public Task {
public:
    // Looks the prize up by `taskID`, so the id must be set first.
    void InitTask() override;
    // Saves no amount, since the statistics can give it again.
    void UpdateTaskData() override;
};

/// A lifetime task with one `StatisticGoal`.
class StatisticTask : public GlobalTask {
public:
    // The id, amount and scope are not asked for here and have to be filled in before `InitTask`.
    explicit StatisticTask(Statistic measured) : statistic(measured) {}

    // The goal holds it as a float, which is exact for whole numbers up to 16,777,216.
    int requiredAmount = 0;
    // `InitTask` copies it into the goal. A later change would reach the task's text but not what
    // the goal measures.
    StatisticScope scope;

    // Adds the goal, sets it up, and only then restores the prize. Each call adds another goal, so
    // one call per task is enough.
    void InitTask() override;
    // Needs the goal that `InitTask` adds, and `taskUI` to write to.
    void TaskText() override;
    // The same name stands before the "_" in the task's catalogue ids.
    std::string_view ClassName() const override { return TaskClassOf(statistic); }

private:
    // Passed on to the goal, and used again to name the scope in the text.
    Statistic statistic;
};

// The family: a goal class and a task class for each statistic.

template <Statistic Measured>
struct GoalOf final : StatisticGoal {
    // Takes the remaining arguments of `StatisticGoal` in their order: description, completed,
    // current amount, required amount and, if wanted, the scope. `kv::Task` is spelled out because
    // the member `Goal::Task` hides the class name here.
    template <class... Args>
    explicit GoalOf(kv::Task& task, Args&&... args) : StatisticGoal(Measured, task, std::forward<Args>(args)...) {}
};

// Each statistic gives a distinct type, though the behaviour is all in `StatisticTask`.
template <Statistic Measured>
struct TaskOf final : StatisticTask {
    // Needs no arguments, so a task can be created from its type alone and filled in afterwards.
    TaskOf() : StatisticTask(Measured) {}
};

using GlobalChampionshipWinGoal = GoalOf<Statistic::ChampionshipWin>;
using GlobalCollectCarTypeGoal = GoalOf<Statistic::CollectCarType>;
using GlobalCollectCrystalsSpentGoal = GoalOf<Statistic::CollectCrystalsSpent>;
using GlobalCollectStylingPartsGoal = GoalOf<Statistic::CollectStylingParts>;
using GlobalCollectTuningGoal = GoalOf<Statistic::CollectTuning>;
using GlobalCollectVehicleGoal = GoalOf<Statistic::CollectVehicle>;
using GlobalDistanceGameModeGoal = GoalOf<Statistic::DistanceGameMode>;
using GlobalDistanceGoal = GoalOf<Statistic::Distance>;
using GlobalDistanceMapGoal = GoalOf<Statistic::DistanceMap>;
using GlobalDistanceVehicleGoal = GoalOf<Statistic::DistanceVehicle>;
using GlobalDriftCarTypeGoal = GoalOf<Statistic::DriftCarType>;
using GlobalDriftGameModeGoal = GoalOf<Statistic::DriftGameMode>;
using GlobalDriftGoal = GoalOf<Statistic::Drift>;
using GlobalDriftMapGoal = GoalOf<Statistic::DriftMap>;
using GlobalDriftVehicleGoal = GoalOf<Statistic::DriftVehicle>;
using GlobalMoneyCarTypeGoal = GoalOf<Statistic::MoneyCarType>;
using GlobalMoneyGameModeGoal = GoalOf<Statistic::MoneyGameMode>;
using GlobalMoneyGoal = GoalOf<Statistic::Money>;
using GlobalMoneyMapGoal = GoalOf<Statistic::MoneyMap>;
using GlobalMoneyVehicleGoal = GoalOf<Statistic::MoneyVehicle>;
using GlobalRaceCountGameModeGoal = GoalOf<Statistic::RaceCountGameMode>;
using GlobalRaceCountGoal = GoalOf<Statistic::RaceCount>;
using GlobalRaceCountMapGoal = GoalOf<Statistic::RaceCountMap>;
using GlobalRaceWinCarTypeGoal = GoalOf<Statistic::RaceWinCarType>;
using GlobalRaceWinGameModeGoal = GoalOf<Statistic::RaceWinGameMode>;
using GlobalRaceWinGoal = GoalOf<Statistic::RaceWin>;
using GlobalRaceWinMapGoal = GoalOf<Statistic::RaceWinMap>;
using GlobalRaceWinVehicleGoal = GoalOf<Statistic::RaceWinVehicle>;
using GlobalXpCarTypeGoal = GoalOf<Statistic::XpCarType>;
using GlobalXpGameModeGoal = GoalOf<Statistic::XpGameMode>;
using GlobalXpGoal = GoalOf<Statistic::Xp>;
using GlobalXpMapGoal = GoalOf<Statistic::XpMap>;
using GlobalXpVehicleGoal = GoalOf<Statistic::XpVehicle>;

using GlobalChampionshipWinTask = TaskOf<Statistic::ChampionshipWin>;
using GlobalCollectCarTypeTask = TaskOf<Statistic::CollectCarType>;
using GlobalCollectCrystalsSpentTask = TaskOf<Statistic::CollectCrystalsSpent>;
using GlobalCollectStylingPartsTask = TaskOf<Statistic::CollectStylingParts>;
using GlobalCollectTuningTask = TaskOf<Statistic::CollectTuning>;
using GlobalCollectVehiclesTask = TaskOf<Statistic::CollectVehicle>;
using GlobalDistanceGameModeTask = TaskOf<Statistic::DistanceGameMode>;
using GlobalDistanceTask = TaskOf<Statistic::Distance>;
using GlobalDistanceMapTask = TaskOf<Statistic::DistanceMap>;
using GlobalDistanceVehicleTask = TaskOf<Statistic::DistanceVehicle>;
using GlobalDriftCarTypeTask = TaskOf<Statistic::DriftCarType>;
using GlobalDriftGameModeTask = TaskOf<Statistic::DriftGameMode>;
using GlobalDriftTask = TaskOf<Statistic::Drift>;
using GlobalDriftMapTask = TaskOf<Statistic::DriftMap>;
using GlobalDriftVehicleTask = TaskOf<Statistic::DriftVehicle>;
using GlobalMoneyCarTypeTask = TaskOf<Statistic::MoneyCarType>;
using GlobalMoneyGameModeTask = TaskOf<Statistic::MoneyGameMode>;
using GlobalMoneyTask = TaskOf<Statistic::Money>;
using GlobalMoneyMapTask = TaskOf<Statistic::MoneyMap>;
using GlobalMoneyVehicleTask = TaskOf<Statistic::MoneyVehicle>;
using GlobalRaceCountGameModeTask = TaskOf<Statistic::RaceCountGameMode>;
using GlobalRaceCountTask = TaskOf<Statistic::RaceCount>;
using GlobalRaceCountMapTask = TaskOf<Statistic::RaceCountMap>;
using GlobalRaceWinCarTypeTask = TaskOf<Statistic::RaceWinCarType>;
using GlobalRaceWinGameModeTask = TaskOf<Statistic::RaceWinGameMode>;
using GlobalRaceWinTask = TaskOf<Statistic::RaceWin>;
using GlobalRaceWinMapTask = TaskOf<Statistic::RaceWinMap>;
using GlobalRaceWinVehicleTask = TaskOf<Statistic::RaceWinVehicle>;
using GlobalXpCarTypeTask = TaskOf<Statistic::XpCarType>;
using GlobalXpGameModeTask = TaskOf<Statistic::XpGameMode>;
using GlobalXpTask = TaskOf<Statistic::Xp>;
using GlobalXpMapTask = TaskOf<Statistic::XpMap>;
using GlobalXpVehicleTask = TaskOf<Statistic::XpVehicle>;

}  // namespace kv
