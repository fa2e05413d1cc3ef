#include "progression/tasks/tasks.h"

#include <map>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "progression/tasks/daily_tasks.h"
#include "progression/tasks/ui_task.h"
#include "ui/menus/garage_ui.h"
#include "ui/race/game_canvas.h"

namespace kv {
namespace {

// Terms of a row's order key, beside its progress of 0..1.
constexpr float kPrizeWeight = 2.0f;  ///< Lifts a row whose prize is ready, and sinks one whose prize is taken.
constexpr float kDailyWeight = 1.0f;

VORLAN::PlayerData& SavedPlayer() {
    return GameManager::Access->DataManager->Data().playerData;
}

/// The same time of day as `stored`, and no more than a day after `now`.
DateTime NextResetFrom(DateTime stored, DateTime now) {
    const std::int64_t day = TimeSpan::FromDays(1.0).ticks;
    const std::int64_t ahead = (stored - now).ticks;
    return ahead > day ? stored - TimeSpan{(ahead - 1) / day * day} : stored;
}

}  // namespace

void Tasks::InitTasks() {
    for (const Ref<Task>& task : tasks) {
        task->InitTask();
        if (auto* daily = dynamic_cast<DailyTask*>(task.Get())) {
            _dailyTasks.emplace_back(daily);
        } else {
            _globalTasks.push_back(task);
        }
    }
    dailyTimer = ReadTimestamp(WallClock::Now());
}

int Tasks::CheckTasks() {
    StartNewDayIfDue();
    for (const Ref<Task>& task : tasks) {
        task->EvaluateGoals();
        task->CheckTaskGoals();
        task->UpdateUI();
    }
    SortTasks();
    currentCompleted = CountReadyPrizes();
    return currentCompleted;
}

int Tasks::CountReadyPrizes() const {
    return static_cast<int>(
        std::count_if(tasks.begin(), tasks.end(), [](const Ref<Task>& task) { return task->IsPrizeReady(); }));
}

void Tasks::ShowCompleted() {
    for (const Ref<Task>& task : tasks) task->Owner().SetActive(task->IsPrizeReady());
}

PrizePool* Tasks::GetPrizePool() const {
    if (garageUI) return garageUI->prizePool.Get();
    return gameCanvas ? gameCanvas->prizePool.Get() : nullptr;
}

float Tasks::GetTaskOrderProgress(const Task& task) {
    float key = task.GetGoalsProgress() + task.GetTaskDifficulty();
    if (task.Completed) key += task.PrizeReceived ? -kPrizeWeight : kPrizeWeight;
    if (dynamic_cast<const DailyTask*>(&task) != nullptr) key += kDailyWeight;
    return key;
}

void Tasks::SortTasks() {
    std::stable_sort(tasks.begin(), tasks.end(), [](const Ref<Task>& a, const Ref<Task>& b) {
        return GetTaskOrderProgress(*a) > GetTaskOrderProgress(*b);
    });
    for (int i = 0; i < Count(tasks); ++i) tasks[i]->Owner().SetSiblingIndex(i);
}

// The daily reset

void Tasks::StartNewDayIfDue() {
    // A board without daily tasks must not use up the reset of the one that has them.
    if (_dailyTasks.empty()) return;

    // A reset is never due more than a day ahead: a later one was stored before the clock went back. It keeps its
    // time of day, but comes within a day, or the daily tasks would stand still for as long as the clock was set
    // back.
    const DateTime now = WallClock::Now();
    if (const DateTime due = NextResetFrom(dailyTimer, now); due != dailyTimer) WriteTimestamp(dailyTimer = due);
    if (dailyTimer > now) return;

    // However long the player was away, this is one reset, and the next falls at the same time of day.
    dailyTimer = dailyTimer.AddDays((now - dailyTimer).Days() + 1);
    WriteTimestamp(dailyTimer);
    UpdateDailyTasks();
}

DateTime Tasks::ReadTimestamp(DateTime fallback) {
    const std::int64_t stored = SavedPlayer().dailyTaskTime;
    return stored == 0 ? fallback : DateTime::FromBinary(stored);
}

void Tasks::WriteTimestamp(DateTime time) {
    SavedPlayer().dailyTaskTime = time.ToBinary();
}

void Tasks::UpdateDailyTasks() {
    for (const Ref<DailyTask>& task : _dailyTasks) task->StartNewDay();
}

// Preparation

void Tasks::PrepareTasks() {
    GetTasks();
    for (const Ref<Task>& task : tasks) task->taskUI->ShowReward();
    TaskIdGenerator();
}

void Tasks::GetTasks() {
    const std::vector<Task*> rows = Owner().FindAllInChildren<Task>();
    tasks.assign(rows.begin(), rows.end());
    for (Task* task : rows) task->taskUI->tasks = this;
}

void Tasks::TaskIdGenerator() {
    std::map<std::string_view, int> counts;
    for (const Ref<Task>& task : tasks) {
        const std::string_view name = task->ClassName();
        task->taskID = std::string(name) + "_" + std::to_string(++counts[name]);
    }
}

}  // namespace kv
