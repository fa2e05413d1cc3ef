/*
 * Builds task boards over the player's save and checks their rows, order, rewards and daily reset,
 * then evaluates single goals without a board. A test changes the saved statistics or the clock,
 * and CheckTasks brings the rows up to date and returns how many prizes are ready. Rewards are
 * compared through the player's money.
 */
#include "progression/tasks/tasks.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/kit/kit.h"
#include "content/screens/progression/task_board.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "progression/task_catalogue.h"
#include "progression/tasks/global_tasks.h"
#include "progression/tasks/ui_task.h"
#include "support/hub_test.h"

namespace kv {
namespace {

class TasksTest : public HubTest {
protected:
    // Rows are initialised here but not yet checked, so a test can still change the save before
    // its first CheckTasks.
    static Tasks& NewBoard(TaskSelection selection) {
        Tasks& board = BuildTaskBoard(kit::NewCanvas(nullptr, "Board"), selection);
        board.InitTasks();
        return board;
    }

    static Task& Row(const Tasks& board, std::string_view id) {
        // The id must belong to a row of this board, because the result is dereferenced straight
        // away.
        return **FindIf(board.tasks, [id](const Ref<Task>& task) { return task->taskID == id; });
    }
};

TEST_F(TasksTest, EveryRowGetsTheIdOfItsSavedRecordAndAFullTitle) {
    const Tasks& board = NewBoard(TaskSelection::All);
    const auto& catalogue = TaskCatalogue::Shared().tasks;
    ASSERT_EQ(board.tasks.size(), catalogue.size());
    for (int i = 0; i < Count(catalogue); ++i) {
        EXPECT_EQ(board.tasks[i]->taskID, catalogue[i].taskID);
        EXPECT_THAT(board.tasks[i]->taskUI->TaskNameUI->GetText(), testing::Not(testing::HasSubstr("[")));
    }
}

TEST_F(TasksTest, ReadyPrizesComeFirstAndTakenOnesLast) {
    Tasks& board = NewBoard(TaskSelection::Lifetime);
    Saved().playerData.crystalsSpent = 39;
    EXPECT_EQ(board.CheckTasks(), 1);
    Task& spent = Row(board, "GlobalCollectCrystalsSpentTask_1");
    EXPECT_EQ(spent.Owner().SiblingIndex(), 0);
    // The 39 crystals spent are shown capped at the goal of 5.
    EXPECT_EQ(spent.taskUI->TaskProgressTextUI->GetText(), "5/5");
    EXPECT_EQ(Row(board, "GlobalCollectCrystalsSpentTask_2").Owner().SiblingIndex(), 1);

    const int cash = Player().GetMoney();
    // Doubling before the reward has been taken pays nothing. Of the two GiveReward calls after
    // it, only the first pays.
    spent.DoubleReward();
    EXPECT_EQ(Player().GetMoney(), cash);
    spent.GiveReward();
    spent.GiveReward();
    EXPECT_EQ(Player().GetMoney(), cash + Tasks::MIDDLE_CASH);
    EXPECT_EQ(board.CheckTasks(), 0);
    // The row moves to the end on the CheckTasks above, once its prize is taken.
    EXPECT_EQ(spent.Owner().SiblingIndex(), Count(board.tasks) - 1);
}

TEST_F(TasksTest, AResetStoredBeforeTheClockWentBackComesWithinADayAndOnlyOnce) {
    constexpr double kHour = 3600.0;
    const auto later = [this](double hours) {
        MoveClock(hours * kHour);
        Frames(1);
    };
    const DateTime start = WallClock::Now();
    // Both this and `races` refer to the live save, so the checks below see what the board writes
    // there.
    std::int64_t& stored = Saved().playerData.dailyTaskTime;
    // The stored reset lies 9 days and 21 hours ahead, as if the clock had been turned back since.
    // CheckTasks must cut that to 21 hours, dropping whole days and keeping the time of day.
    stored = start.AddDays(10.0).AddHours(-3.0).ToBinary();
    float& races = Saves().GetDailyTaskData("DailyRaceCountTask_1")->currentAmount;
    races = 2.0f;
    Tasks& board = NewBoard(TaskSelection::Daily);

    board.CheckTasks();
    later(20.0);
    board.CheckTasks();
    EXPECT_EQ(races, 2.0f);
    EXPECT_EQ(stored, start.AddHours(21.0).ToBinary());

    later(2.0);
    board.CheckTasks();
    EXPECT_EQ(races, 0.0f);
    // At hour 22 the reset of hour 21 is due, and the next one is set for hour 45, counted from
    // the stored time and not from the moment of the check.
    EXPECT_EQ(stored, start.AddDays(1.0).AddHours(21.0).ToBinary());

    races = 1.0f;
    board.CheckTasks();
    // This brings the clock to hour 44, one hour short of the next reset, so the new progress
    // stays.
    later(22.0);
    board.CheckTasks();
    EXPECT_EQ(races, 1.0f);
}

TEST_F(TasksTest, AGoalReadsOnlyItsScopeAndStaysCompletedWhenTheStatisticFalls) {
    Task& task = Object::Create("Task").Add<GlobalDriftGameModeTask>();
    GlobalDriftGameModeGoal goal(task, "", false, 0.0f, 5000.0f, StatisticScope{.GameMode = GameModes::Drift});
    // These 9000 points would complete the goal of 5000 if the goal did not keep to drift mode.
    Saves().GetGameModeData(GameModes::Time)->driftEarned = 9000;
    int& points = Saves().GetGameModeData(GameModes::Drift)->driftEarned;

    for (const auto& [amount, text, completed] :
         {std::tuple(321, "321/5000", false), {7000, "5000/5000", true}, {10, "10/5000", true}}) {
        points = amount;
        goal.Evaluate();
        EXPECT_EQ(goal.ProgressText(), text);
        EXPECT_EQ(goal.Completed, completed);
    }
}

TEST_F(TasksTest, EachStatisticHasItsOwnTaskClassAndATitleThatNamesItsScope) {
    Task& task = Object::Create("Task").Add<Task>();
    for (const auto& [value, name] : EnumMembers<Statistic>()) {
        const auto statistic = static_cast<Statistic>(value);
        EXPECT_THAT(std::string(TaskClassOf(statistic)), testing::MatchesRegex(fmt::format("Global{}s?Task", name)));
        const StatisticGoal goal(statistic, task, "", false, 0.0f, 20000.0f);
        const std::string title = goal.ScopedTitle(fmt::format("goal.{}", name));
        // The pattern wants the amount with a space on both sides and no opening bracket anywhere
        // in the title.
        EXPECT_THAT(title, testing::MatchesRegex("[^[]* 20000 [^[]*"));
    }
}

}  // namespace
}  // namespace kv
