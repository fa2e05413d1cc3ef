/*
 * Changes saved statistics as if races had been run, and shows the state of a ticket counter.
 * `UpdateData` and `ResetData` each pass a small function to `ChangeRecords`, which finds the
 * records of the track, the mode and the car, checks those of the tasks, and only then applies it
 * to the first three. Task records are handled afterwards by the callers. They live in two stores,
 * one for lifetime tasks and one for daily ones, and the task's class decides which is asked.
 */
#include "tools/debug/fake_data.h"

#include "core/game_manager.h"
#include "core/saturating.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "garage/garage.h"
#include "progression/tasks/daily_tasks.h"
#include "progression/tasks/global_tasks.h"
#include "progression/tasks/tasks.h"
#include "progression/ticket_system.h"
#include "vehicles/car_setup.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

namespace {

VORLAN::DataManager& Store() {
    return *GameManager::Access->DataManager;
}

// Passes its argument through, so that a condition can log the failure and act on it at once.
bool Require(bool found) {
    if (!found) Log::Error("FakeDataUpdate: a record is missing from the save");
    return found;
}

bool IsLifetime(const Task& task) {
    // Casting a pointer gives null for another class, where casting a reference would throw.
    return dynamic_cast<const GlobalTask*>(&task) != nullptr;
}

// True for a board without tasks.
bool HasRecords(const Tasks& board) {
    for (const auto& task : board.tasks) {
        if (IsLifetime(*task) ? !Store().GetTaskData(task->taskID) : !Store().GetDailyTaskData(task->taskID))
            return false;
    }
    return true;
}

/// Calls `change(record, countsDrift)` for the track, the mode and the car, if they and the tasks all have records.
bool ChangeRecords(const FakeDataUpdate& tool, const Tasks& board, const auto& change) {
    // Every lookup comes before the first change, so a failure cannot leave the records half
    // updated. The garage must have a current vehicle, since its name is the key of the car's
    // record.
    auto* map = Store().GetMapData(tool.levelID);
    auto* mode = Store().GetGameModeData(tool.GameModes);
    const auto car = Store().GetCarSetup(tool.Garage->CurrentVehicle->CarName);
    if (!Require(map && mode && car && HasRecords(board))) return false;
    change(*map, true);
    change(*mode, false);
    change(*car, true);
    return true;
}

/// [-][d.]hh:mm:ss[.fffffff]
std::string SpanText(TimeSpan span) {
    // The sign is written once and the rest is formatted as a positive span: minus five seconds
    // gives "-00:00:05".
    if (span.ticks < 0) return "-" + SpanText({-span.ticks});
    const auto fraction = span.ticks % TimeSpan::kTicksPerSecond;
    // Days and fraction appear only when they are not zero: 3725 seconds give "01:02:05", and a
    // day more gives "1.01:02:05".
    return fmt::format("{}{:02}:{:02}:{:02}{}", span.Days() ? fmt::format("{}.", span.Days()) : "", span.Hours(),
                       span.Minutes(), span.Seconds(), fraction ? fmt::format(".{:07}", fraction) : "");
}

}  // namespace

void FakeDataUpdate::OnCreate() {
    // The board must sit on the same object. The other methods use it without a check, so this has
    // to run first.
    _tasks = Owner().Find<Tasks>();
}

void FakeDataUpdate::UpdateData() {
    // `countsDrift` is tested at run time, so the body is compiled for each record type, and even
    // the mode's record needs a `driftEarned` field.
    const auto addRace = [this](auto& record, bool countsDrift) {
        if (isWin) record.winCount = SaturatingAdd(record.winCount, 1);
        if (countsDrift) record.driftEarned = SaturatingAdd(record.driftEarned, drift);
        record.moneyEarned = SaturatingAdd(record.moneyEarned, money);
        record.xpEarned = SaturatingAdd(record.xpEarned, xp);
        record.raceCount = SaturatingAdd(record.raceCount, 1);
    };
    if (!ChangeRecords(*this, *_tasks, addRace)) return;
    for (const auto& task : _tasks->tasks) {
        // Only daily drift tasks move forward here, and they do so whether or not the race was
        // won.
        if (dynamic_cast<DailyDriftTask*>(task.Get())) Store().GetDailyTaskData(task->taskID)->currentAmount += drift;
    }
}

void FakeDataUpdate::ResetData() {
    const auto clear = [this](auto& record, bool countsDrift) {
        if (isWin) record.winCount = 0;
        if (countsDrift) record.driftEarned = 0;
        record.moneyEarned = record.xpEarned = record.raceCount = 0;
    };
    // The prizes stay as they are when a record was missing, so the reset happens as a whole or
    // not at all.
    if (ChangeRecords(*this, *_tasks, clear)) ResetTaskPrizes();
}

bool FakeDataUpdate::ResetTaskPrizes() {
    // Checked again because this can also be called on its own. The loop below relies on it when
    // it dereferences the records.
    if (!Require(HasRecords(*_tasks))) return false;
    for (const auto& task : _tasks->tasks) {
        if (IsLifetime(*task)) {
            Store().GetTaskData(task->taskID)->prizeReceived = false;
        } else {
            // A daily record also holds progress, which is cleared with the prize. For a lifetime
            // task only the prize mark is reset.
            auto& record = *Store().GetDailyTaskData(task->taskID);
            record.prizeReceived = false;
            record.currentAmount = 0.0f;
        }
    }
    return true;
}

void FakeDataUpdate::UpdateTimer() {
    _tasks->ScheduleDailyReset(WallClock::Now().AddSeconds(5.0));
}

void TicketSystemTest::Attempt() {
    Log::Info("{}", ticketSystem->Attempt() ? "True" : "False");
}

void TicketSystemTest::Check() {
    Log::Info("{}", ticketSystem->CheckTickets());
}

// The labels are rebuilt each frame, so the ticket system and the three texts must be set before
// the first one.
void TicketSystemTest::OnFrame() {
    Tickets->SetText(fmt::format("Tickets: {}", ticketSystem->CheckTickets()));
    TimeToNextTicket->SetText("Next: " + SpanText(ticketSystem->GetTimeToNextTicket()));
    TimeForAllTickets->SetText("All: " + SpanText(ticketSystem->GetTimeToAllTickets()));
}

}  // namespace kv
