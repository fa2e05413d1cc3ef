#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace kv {

class DailyTask;
class GameCanvas;
class GarageUI;
class PanelTween;
class PrizePool;
class Task;

/// A board of task rows, in the garage or on a finish screen. Its operations work while it is hidden.
class Tasks final : public Component {
public:
    static constexpr int LITTLE_CASH = 250;
    static constexpr int MIDDLE_CASH = 500;
    static constexpr int MUCH_CASH = 1000;
    static constexpr int LITTLE_CRYSTALS = 1;
    static constexpr int MIDDLE_CRYSTALS = 2;
    static constexpr int MUCH_CRYSTALS = 3;

    // Its owner is one of these two.
    Ref<GarageUI> garageUI;
    Ref<GameCanvas> gameCanvas;

    Ref<PanelTween> Animation;
    std::vector<Ref<Task>> tasks;  ///< In the order shown.
    int currentCompleted = 0;      ///< Prizes that were ready at the last check.

    Event<> OnPrizeTaken;

    /// Once, when the save has loaded.
    void InitTasks();
    /// Starts a new day when that is due, brings every row up to date, and gives the number of prizes ready.
    int CheckTasks();
    int CountReadyPrizes() const;
    /// Hides every row whose prize is not ready.
    void ShowCompleted();
    /// Null without an owner.
    PrizePool* GetPrizePool() const;

    /// The highest key first; equal ones keep their order.
    void SortTasks();
    static float GetTaskOrderProgress(const Task& task);

    // The daily reset

    static DateTime ReadTimestamp(DateTime fallback);
    static void WriteTimestamp(DateTime time);
    void UpdateDailyTasks();
    void ResetDailyTasksAt(DateTime time) { WriteTimestamp(dailyTimer = time); }

    // For whoever has built the rows under the board

    /// Collects the rows, shows their rewards and gives them their ids.
    void PrepareTasks();
    void GetTasks();
    void TaskIdGenerator();

private:
    void StartNewDayIfDue();

    std::vector<Ref<DailyTask>> _dailyTasks;
    DateTime dailyTimer;  ///< This board's copy of the next reset time.

    // Nothing reads these.
    std::vector<Ref<Task>> _globalTasks;
    TimeSpan dailyTimerTime;
};

}  // namespace kv
