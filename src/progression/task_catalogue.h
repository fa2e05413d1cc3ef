#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_modes.h"
#include "data/enums.h"
#include "engine/storage/record.h"
#include "engine/time/date_time.h"

namespace kv {

enum class RewardType { LittleCash, MiddleCash, MuchCash, LittleCrystals, MiddleCrystalls, MuchCrystalls };

/// A row of the tasks boards as it is authored.
struct TaskInfo {
    std::string taskID;  ///< The task's class, "_" and a number from 1 within that class. Saves hold it.
    std::string TaskTerm;
    int requiredAmount = 0;
    float difficultyRate = 0.0f;  ///< Orders the rows.
    RewardType reward = RewardType::LittleCash;

    // The scope, for the classes that have one.
    GameModes gameMode = GameModes::Time;
    Enums::oldCarClass carType = Enums::oldCarClass::A;
    OldVehicleName vehicle = OldVehicleName::Pipit;
    std::string levelID;

    /// "GlobalRaceWinTask" for the id "GlobalRaceWinTask_2".
    std::string_view ClassName() const { return std::string_view(taskID).substr(0, taskID.rfind('_')); }
    bool IsDaily() const { return taskID.starts_with("Daily"); }

    /// Refuses an id whose class is no task of its kind: a daily counter for "Daily...", else a statistic.
    void Fields(RecordIo& io);
};

/// A trial as it is authored.
struct TrialInfo {
    std::string taskID;  ///< Made like a task's.
    std::string TaskTerm;
    float StartHoursFromLaunch = 0.0f;  ///< Counted from the player's first launch.
    float HoursToEnd = 0.0f;
    std::vector<float> startAmounts;  ///< What its saved record starts with.

    /// When it closes for a player who first launched the game at that moment.
    DateTime EndsAt(DateTime firstLaunch) const {
        return firstLaunch.AddHours(StartHoursFromLaunch).AddHours(HoursToEnd);
    }

    KV_FIELDS(taskID, TaskTerm, StartHoursFromLaunch, HoursToEnd, startAmounts)
};

/// The one list behind the save's records and every board.
struct TaskCatalogue {
    std::vector<TaskInfo> tasks;  ///< Lifetime and daily, in board order.
    std::vector<TrialInfo> trials;

    /// From assets/catalogue/tasks.json, read once.
    static const TaskCatalogue& Shared();

    KV_FIELDS(tasks, trials)
};

}  // namespace kv
