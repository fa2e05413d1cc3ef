/*
 * Plays through what a player earns over days: login prizes, tasks, the daily event, trials and
 * championships. Tests alternate between taps on the real screens, direct edits of the saved data
 * that stand in for long play, and restarts that move the clock, then check what survived. Many
 * call a reward method a second time behind the screen's back, to show that it pays once. The
 * fixture supplies shortcuts to the saved state, a way to win without driving, and helpers that
 * spend or save daily data.
 */
#include <fmt/format.h>

#include "data/balance/balance_manager.h"
#include "data/balance/everydays_balance.h"
#include "data/car_catalogue.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/scene/scenes.h"
#include "playtest/race_start.h"
#include "progression/championship_catalogue.h"
#include "progression/daily_event/daily_event.h"
#include "progression/login/everyday_prize.h"
#include "race/game_mode.h"
#include "race/level_manager.h"
#include "support/game_test.h"
#include "ui/menus/garage_ui.h"
#include "vehicles/vehicle_manager.h"

namespace kv {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

constexpr double kHour = 3600.0;
constexpr double kDay = 24.0 * kHour;

constexpr std::string_view kBack = "Header.SettingsBackAction";
constexpr std::string_view kClaim = "UITask.GetPrize";
constexpr std::string_view kDouble = "UITask.DoubleReward";
constexpr std::string_view kPlayOrGet = "DailyEvent.PlayOrGet";
constexpr std::string_view kSkip = "ChampionshipMenu.SkipChampionship";

class ProgressionTest : public GameTest {
protected:
    // These accessors go through Hub() or Scenes on each call and keep nothing, so a value read
    // after a restart comes from the state of that moment.
    static int Cash() { return Hub().Player.GetMoney(); }
    static int Crystals() { return Hub().Player.GetCrystalsCount(); }
    static int Boxes() { return Hub().playerDataManager->playerBoxData.GetBoxCount(); }
    static VORLAN::DataManager& Saves() { return *Hub().DataManager; }
    static DailyEventDataToSave& Daily() { return Hub().dailyEventData; }
    static GarageUI& Router() { return *Scenes::Find<GarageUI>(); }

    static std::string Day(int index) { return fmt::format("EverydayPrize.GetReward({})", index); }
    // Returns a reference into the task's record, so a test can set the progress by assigning to
    // the call.
    static float& DailyRaces() { return Saves().GetDailyTaskData("DailyRaceCountTask_1")->currentAmount; }

    /// Starts the race that is being prepared, and wins it without driving it.
    void Win() {
        StartRace();
        GameMode& mode = *CurrentRace()->CurrentGameMode;
        // Positions count from zero, so this is first place. It has to be set before the race is
        // finished below.
        mode.playerPosition = 0;
        // The qualified name calls the base class's version even where the mode overrides it.
        mode.GameMode::FinishRace(mode.PlayerCar->carId);  // No photo finish on the start line.
        game->Until(Phase::finish, 10.0);
    }

    void GoHome() {
        Tap("NewFinishMenu.BackToGarage");
        game->Until(Phase::garage, 60.0);
    }

    void BuyCrystals() {
        // Held in a local because the pack found below points into it.
        const auto controls = UiInspection::VisibleControls();
        // Takes the first pack in view, whichever it is, so callers must not count on a certain
        // amount. The crystal pop-up has to be open already.
        const auto* pack = FindIf(controls, [](auto& each) { return each.action.starts_with("FastCrystalls.Add"); });
        ASSERT_NE(pack, nullptr);
        Tap(pack->action);
        Tap("PurchaseSheet.Confirm");
        Wait(2.0);
    }

    void SaveDaily() {
        Hub().SaveDailyEventData();
        game->Frames(1);
    }

    void SpendAllTickets() {
        // Attempt both spends a ticket and tells whether there was one, so the loop ends at the
        // first refusal and works with any number of tickets, including none.
        while (Daily().tickets.Attempt()) {
        }
        SaveDaily();
    }
};

// The login reward

TEST_F(ProgressionTest, EachLoginPrizeOfTheCycleArrivesOnceDespiteCrashes) {
    // Running totals of what the player should own. They are raised from the balance table and
    // compared only after the whole cycle, so a prize lost or paid twice on any day shows up.
    int cash = Cash();
    int crystals = Crystals();
    int boxes = Boxes();
    int cars = Count(Hub().playerDataManager->playerVehicleData.data);

    const auto& prizes = BalanceManager::Everydays().data;
    for (int day = 0; day < Count(prizes); ++day) {
        Tap("HomeNew.OpenEverydays");
        Tap(Day(day));
        EXPECT_TRUE(LooksTidy());
        if (prizes[day].resource == Enums::ResourceType::cash) cash += std::stoi(prizes[day].value);
        if (prizes[day].resource == Enums::ResourceType::crystals) crystals += std::stoi(prizes[day].value);
        if (prizes[day].resource == Enums::ResourceType::box) ++boxes;
        if (prizes[day].resource == Enums::ResourceType::vehicle) ++cars;
        // Neither call may pay: the first repeats the prize just taken, the second reaches for the
        // next day's too early. On the last day the second index is one past the end of the table.
        Router().everydayPrize->GetReward(day);
        Router().everydayPrize->GetReward(day + 1);
        game->Frames(1);
        // Alternates between one day and three days away, so that missed days neither skip a prize
        // nor start the cycle again.
        KillAndRestart(day % 2 == 0 ? kDay : 3.0 * kDay);
    }
    EXPECT_EQ(Cash(), cash);
    EXPECT_EQ(Crystals(), crystals);
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_THAT(Hub().playerDataManager->playerVehicleData.data, SizeIs(cars));

    // After the last prize the cycle begins again with the first.
    Tap("HomeNew.OpenEverydays");
    EXPECT_TRUE(game->CanTap(Day(0)));
}

TEST_F(ProgressionTest, TheNextLoginPrizeWaitsForMidnight) {
    Tap("HomeNew.OpenEverydays");
    EXPECT_FALSE(game->CanTap(Day(1)));
    Tap(Day(0));

    // From noon to an hour earlier, to 23:30, and past midnight.
    for (const auto& [away, due] : {std::pair(-kHour, false), {12.5 * kHour, false}, {kHour, true}}) {
        // The shifts add up: 12:00 less an hour is 11:00, 12.5 hours more is 23:30, and one more
        // hour is 00:30. Only the change of date counts: 12.5 hours within one day are not enough.
        KillAndRestart(away);
        Tap("HomeNew.OpenEverydays");
        EXPECT_FALSE(game->CanTap(Day(0)));
        EXPECT_EQ(game->CanTap(Day(1)), due) << away;
    }
}

TEST_F(ProgressionTest, TheSameDayAYearLaterIsAnotherDay) {
    Tap("HomeNew.OpenEverydays");
    Tap(Day(0));
    // 365 days lead to the same day and month unless a 29 February lies between, so a check that
    // ignored the year would see no new day.
    KillAndRestart(365.0 * kDay);
    Tap("HomeNew.OpenEverydays");
    EXPECT_TRUE(game->CanTap(Day(1)));
}

// Tasks

TEST_F(ProgressionTest, ATaskIsClaimedOnceAndDoubledOnceAfterTheClaim) {
    // Completes a task without a race.
    Saves().GetGameModeData(GameModes::Time)->winCount = 1;
    const int cash = Cash();
    Tap("HomeNew.OpenTasks");
    EXPECT_TRUE(LooksTidy());
    EXPECT_FALSE(HasControl(kDouble));

    Tap(kClaim);
    EXPECT_EQ(Cash(), cash + 500);
    // The double appears only after the claim and adds the same 500 again, which makes 1000 in
    // total.
    Tap(kDouble);
    WatchTheAdvert();
    EXPECT_FALSE(HasControl(kDouble));
    EXPECT_THAT(Events("task_reward_double_get"), Contains(HasSubstr("home")));

    KillAndRestart(2.0 * kDay);
    EXPECT_EQ(Cash(), cash + 1000);
    Tap("HomeNew.OpenTasks");
    EXPECT_FALSE(game->CanTap(kClaim));
    EXPECT_FALSE(HasControl(kDouble));
}

TEST_F(ProgressionTest, DailyTasksResetOnceHoweverLongThePlayerWasAway) {
    const DateTime firstReset = DateTime::FromBinary(Saves().Data().playerData.dailyTaskTime);
    // More than the task asks for; the board must show the progress capped at 5/5.
    DailyRaces() = 9.0f;
    Tap("HomeNew.OpenDailyTasks");
    EXPECT_TRUE(Shows("5/5"));
    EXPECT_TRUE(LooksTidy());
    Tap(kClaim);

    // The shifts add up to 23 hours after the start, then 2 days and 1 hour before it, then 23
    // hours after it again. None of these passes a full day, so the claim stands, even with the
    // clock set back.
    for (const double away : {23.0 * kHour, -3.0 * kDay, 3.0 * kDay}) {
        KillAndRestart(away);
        Tap("HomeNew.OpenDailyTasks");
        EXPECT_TRUE(Shows("Claimed")) << away;
    }

    // With the garage open, and the other board looked at first.
    Tap(kBack);
    game->MoveClock(4.0 * kDay);
    Tap("HomeNew.OpenTasks");
    Restart();
    EXPECT_EQ(DailyRaces(), 0.0f);
    // The clock is now about 4 days and 23 hours past the start, but the stored time advances by
    // four whole days and so keeps its time of day.
    EXPECT_EQ(Saves().Data().playerData.dailyTaskTime, firstReset.AddDays(4.0).ToBinary());

    DailyRaces() = 5.0f;
    Restart();
    Tap("HomeNew.OpenDailyTasks");
    Tap(kClaim);
    Tap(kBack);
    // No restart this time: the reset has to happen while the garage is running, by the time the
    // daily board is opened.
    game->MoveClock(kDay);
    Tap("HomeNew.OpenDailyTasks");
    EXPECT_FALSE(Shows("Claimed"));
    EXPECT_FALSE(HasControl(kDouble));
    EXPECT_TRUE(Shows("0/5"));
}

TEST_F(ProgressionTest, TheFinishScreenOffersWhatTheRaceCompletedAndKeepsTheFirstRaceOfANewDay) {
    Tap("HomeNew.TabDailyEvent");
    // The day changes while the event tab is open, and the race starts straight from it. The daily
    // reset must come before the win is counted, or it would wipe the 1 expected below.
    game->MoveClock(kDay + kHour);
    Tap(kPlayOrGet);
    Win();
    EXPECT_EQ(DailyRaces(), 1.0f);

    Tap("NewFinishMenu.OpenTasksPage");
    EXPECT_TRUE(Shows("Win your first race"));
    // Only completed tasks are listed here, and a single win does not complete this one.
    EXPECT_FALSE(Shows("Win 10 races"));
    EXPECT_TRUE(LooksTidy());
    while (game->CanTap(kClaim)) Tap(kClaim);
    const int cash = Cash();

    KillAndRestart();
    EXPECT_EQ(Cash(), cash);
    EXPECT_TRUE(Saves().GetTaskData("GlobalRaceWinTask_1")->prizeReceived);
}

// The daily event

TEST_F(ProgressionTest, ADailyRaceCostsATicketAndStaysWon) {
    Tap("HomeNew.TabDailyEvent");
    // The first stage has three races, so index 3 is one past the last; such a call must not cost
    // a ticket.
    Router().dailyEvent->LoadRace(3);
    EXPECT_EQ(Daily().tickets.CheckTickets(), 3);

    Tap("DailyEvent.SelectStage(1)");
    Tap(kPlayOrGet);
    Win();
    KillAndRestart();
    Tap("HomeNew.TabDailyEvent");
    EXPECT_TRUE(game->CanTap("DailyEvent.SelectStage(0)"));
    // A race that is won cannot be chosen again, while the others stay open.
    EXPECT_FALSE(game->CanTap("DailyEvent.SelectStage(1)"));
    EXPECT_EQ(Daily().tickets.Tickets, 2);
}

TEST_F(ProgressionTest, EachDailyStagePaysItsBoxOnceAndTomorrowStartsAfresh) {
    int boxes = Boxes();
    for (const int raceCount : {3, 5, 10}) {
        Tap("HomeNew.TabDailyEvent");
        ASSERT_THAT(Daily().stage.races, SizeIs(raceCount));
        EXPECT_TRUE(LooksTidy());
        // Called before the races are completed, so it must pay nothing.
        Router().dailyEvent->GetPrize();
        for (const auto& race : Daily().stage.races) race->completed = true;
        SaveDaily();

        KillAndRestart(kHour);
        Tap("HomeNew.TabDailyEvent");
        ASSERT_EQ(LabelOf(kPlayOrGet), "Get prize");
        Tap(kPlayOrGet);
        EXPECT_FALSE(Shows("Get prize"));
        // Asks a second time for the prize just taken. The check below allows exactly one more box
        // per stage.
        Router().dailyEvent->GetPrize();
        game->Frames(1);
        // Takes back the hour added above, so three passes do not drift into the next day.
        KillAndRestart(-kHour);
        EXPECT_EQ(Boxes(), ++boxes);
    }
    Tap("HomeNew.TabDailyEvent");
    EXPECT_FALSE(HasControl(kPlayOrGet));
    // With no tickets left, the missing restore button after the next restart shows that the new
    // day brought them back.
    SpendAllTickets();

    Restart(kDay);
    Tap("HomeNew.TabDailyEvent");
    EXPECT_THAT(Daily().stage.races, SizeIs(3));
    EXPECT_EQ(LabelOf(kPlayOrGet), "Play");
    EXPECT_FALSE(HasControl("DailyEvent.RestoreAll"));
}

TEST_F(ProgressionTest, TicketsComeBackByTheHourByVideoAndForCrystals) {
    Tap("HomeNew.TabDailyEvent");
    SpendAllTickets();
    // Setting the clock back two hours must not lengthen the wait: the next ticket is still due
    // within an hour, not in three.
    KillAndRestart(-2.0 * kHour);
    Tap("HomeNew.TabDailyEvent");
    Wait(1.0);
    EXPECT_TRUE(Shows("0h 59m"));
    EXPECT_TRUE(LooksTidy());
    Tap(kPlayOrGet);
    EXPECT_TRUE(Shows("No more tickets"));
    Tap("Dialog.Button1Click");

    game->MoveClock(kHour);
    Wait(1.5);
    EXPECT_EQ(Daily().tickets.Tickets, 1);

    Tap("DailyEvent.WatchVideo");
    WatchTheAdvert();
    KillAndRestart();
    Tap("HomeNew.TabDailyEvent");
    EXPECT_EQ(Daily().tickets.Tickets, 2);
    EXPECT_FALSE(HasControl("DailyEvent.WatchVideo"));

    const int crystals = Crystals();
    Tap("DailyEvent.RestoreAll");
    // The direct call repeats the tap. Tickets are full by then, so the price of 3 crystals may be
    // taken only once.
    Router().dailyEvent->RestoreAll();
    game->Frames(1);
    KillAndRestart();
    EXPECT_EQ(Daily().tickets.CheckTickets(), 3);
    EXPECT_EQ(Crystals(), crystals - 3);
}

TEST_F(ProgressionTest, AnUnsoundDailyRecordMeansANewDay) {
    // Each entry spoils the record in one way. The last grows the list to 11 races, one more than
    // the longest stage has.
    const Action damages[] = {
        [] { Daily().stage.StageIteration = 7; },
        [] { Daily().stage.races.clear(); },
        [] { Daily().stage.races[0]->mapID = "Nowhere"; },
        [] { Daily().stage.races[0]->mode = GameModes::Drag; },
        [] { Daily().stage.races.resize(11, Daily().stage.races[0]); },
    };
    Tap("HomeNew.TabDailyEvent");
    for (const Action& damage : damages) {
        damage();
        // Also writes the spoiled record to the save, which damage() alone does not do. Spending
        // the tickets makes the 3 found after the restart proof of a new day.
        SpendAllTickets();
        Restart();
        Tap("HomeNew.TabDailyEvent");
        EXPECT_THAT(Daily().stage.races, SizeIs(3));
        EXPECT_EQ(Daily().tickets.Tickets, 3);
    }
}

// Trials

TEST_F(ProgressionTest, ATrialStartsAndEndsByTheHoursSinceTheFirstLaunch) {
    for (const auto& [status, left] : {std::pair("Starts in", "23h 59m"), {"Ends in", "1d 7h 59m"}, {"Finished", ""}}) {
        Tap("Home.OpenTrials");
        EXPECT_TRUE(Shows("Own 3 cars of class A"));
        Tap("Trials.ChooseTrial(1)");
        EXPECT_TRUE(Shows(status));
        EXPECT_TRUE(Shows(left));
        EXPECT_TRUE(Shows("Score 50000 drift points in the Raizen"));
        EXPECT_FALSE(Shows("Own "));
        EXPECT_TRUE(LooksTidy());
        // Passes put the clock at 0, 40 and 80 hours. The trial opens at 24 and closes at 72: at 0
        // just under 24 hours remain, at 40 just under 32, which is 1d 7h 59m, and at 80 it is
        // over.
        Restart(40.0 * kHour);
    }
}

TEST_F(ProgressionTest, TheCollectingTrialCountsTheCarsThatThePlayerHas) {
    Tap("Home.OpenTrials");
    EXPECT_TRUE(Shows("Own 15 cars | 3/15"));
    EXPECT_TRUE(Shows("Own 3 cars of class A | 3/3"));
    EXPECT_TRUE(Shows("Goals completed | 1/4")) << "a goal that is reached counts";

    const CarModel& strongest = CarCatalogue::All().back();
    // The added car must not be of class A: the total then rises from 3 to 4 while the class A
    // count stays at 3.
    ASSERT_NE(strongest.OldClass(), Enums::oldCarClass::A);
    Hub().playerDataManager->playerVehicleData.AddVehicle(strongest.model, Enums::Setup::Undefined);
    Hub().SaveProgress();
    Restart();
    Tap("Home.OpenTrials");
    EXPECT_TRUE(Shows("Own 15 cars | 4/15"));
    EXPECT_TRUE(Shows("Own 3 cars of class A | 3/3"));
}

// Championships

TEST_F(ProgressionTest, WinningEveryStageOfAChampionshipOpensTheNext) {
    Tap("Home.OpenCareer");
    Tap("Championship.ClickAction(GrandFinal)");
    EXPECT_TRUE(Shows("Win this first"));
    EXPECT_TRUE(Shows("0/3"));
    EXPECT_TRUE(LooksTidy());

    // Out of order on purpose: the stages of a championship can be won in any sequence.
    for (const int stage : {2, 0, 1}) {
        Tap("ChampionshipMenu.PlayChampionship");
        EXPECT_TRUE(LooksTidy());
        Tap(fmt::format("ChampionshipStageSelect.LoadChampionshipLevel({})", stage));
        Win();
        // After stage 0 the game is killed on the finish screen, so the win must have been saved
        // before the player leaves it.
        stage == 0 ? KillAndRestart() : GoHome();
        Tap("Home.OpenCareer");
    }
    // Three stage wins make one championship win.
    EXPECT_EQ(Saves().GetChampionshipWins(), 1.0f);
    Tap("ChampionshipMenu.PlayChampionship");
    EXPECT_EQ(Hub().currentChampionshipID, "DocksideCup");
}

TEST_F(ProgressionTest, ASkipIsSavedWithItsPriceAndRetriedAfterATopUp) {
    const int crystals = Crystals() - ChampionshipCatalogue::Shared().championships[0].SkipPrice;
    Tap("Home.OpenCareer");
    Tap(kSkip);
    EXPECT_FALSE(HasControl(kSkip));
    KillAndRestart();
    EXPECT_EQ(Crystals(), crystals);

    Tap("Home.OpenCareer");
    // The crystals left do not cover this second skip, so it opens the top-up instead. After
    // buying, the skip goes through without another tap on it.
    Tap(kSkip);
    EXPECT_FALSE(Saves().Data().championships[1].isSkipped);
    BuyCrystals();
    KillAndRestart();
    EXPECT_TRUE(Saves().Data().championships[1].isSkipped);
}

}  // namespace
}  // namespace kv
