/*
 * Reads the authored task rows, checks their ids, and gives out the one shared list.
 */
#include "progression/task_catalogue.h"

#include <fmt/format.h>

#include "core/shared_asset.h"
#include "progression/tasks/daily_tasks.h"
#include "progression/tasks/statistic.h"

namespace kv {

void TaskInfo::Fields(RecordIo& io) {
    io.Each("taskID, TaskTerm, requiredAmount, difficultyRate, reward, gameMode, carType, vehicle, levelID", taskID,
            TaskTerm, requiredAmount, difficultyRate, reward, gameMode, carType, vehicle, levelID);
    // The check concerns rows being read, and needs the `taskID` filled in just above.
    if (!io.IsReading()) return;

    // "DailyWinTask_3" is looked up as "DailyWinTask" among the daily counters, "GlobalXpTask_1"
    // as "GlobalXpTask" among the statistics.
    const bool known =
        IsDaily() ? CounterOfTaskClass(ClassName()).has_value() : StatisticOfTaskClass(ClassName()).has_value();
    if (!known) io.Fail(fmt::format("\"{}\" names no {} task", taskID, IsDaily() ? "daily" : "lifetime"));
}

const TaskCatalogue& TaskCatalogue::Shared() {
    return SharedAsset<TaskCatalogue>("catalogue/tasks.json");
}

}  // namespace kv
