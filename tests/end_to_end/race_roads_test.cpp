/*
 * Plays whole races through the game's own controls, from the garage to the finish screen, and
 * checks what they pay, what the screen says and what is still there after a restart. The
 * fixture's helpers bring a race to its prepare phase; from there a test either drives it or lets
 * Finish end it at once in a chosen place. Results are read both from the state behind Hub() and
 * from the visible text, so a wrong label fails as well as a wrong sum. Checks placed after
 * KillAndRestart see only what had been saved by then.
 */
#include <fmt/format.h>

#include "core/my_math.h"
#include "data/balance/career_balance.h"
#include "data/inventory/player_data_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/autopilot.h"
#include "playtest/race_start.h"
#include "progression/championship_catalogue.h"
#include "race/game_mode.h"
#include "race/level_manager.h"
#include "race/race_info.h"
#include "race/scene_objects.h"
#include "support/game_test.h"
#include "ui/race/game_canvas.h"
#include "ui/race/new_finish_menu.h"
#include "vehicles/vehicle_manager.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The way onward from the finish screen. Where it leads depends on the race: to another race, to
// the next mission or daily race, or to a closing dialog when a season or stage is complete.
constexpr std::string_view kGreenButton = "NewFinishMenu.GreenButtonAction";

/// From the garage through a race to its finish screen, and back.
class RaceRoadsTest : public GameTest {
protected:
    // These ask Hub() anew at each call, so a call made after KillAndRestart reads the restarted
    // game and not an object kept from before it.
    static int Cash() { return Hub().Player.GetMoney(); }
    static int Xp() { return Hub().Player.totalExperience; }
    static PlayerDataManager& Inventory() { return *Hub().playerDataManager; }
    static DailyEventDataToSave& Daily() { return Hub().dailyEventData; }

    // Leaves the race prepared but not started, which is where StartRace and Finish take over.
    void ChooseTimeRace() {
        Tap("HomeNew.TabGameModes");
        Tap("GameModes.SelectGameMode(Time)");
        Tap("Map.OnClick");
        game->Until(Phase::prepare, 10.0);
    }

    // Also leaves the race in its prepare phase. The career tests read Hub().currentMission and
    // Hub().currentSeason straight after this, so it has to come first.
    void ChooseFirstMission() {
        Tap("HomeNew.TabCareer");
        Tap("CareerChapterSeason.Select");
        Tap("CareerSeason.Play");
        game->Until(Phase::prepare, 10.0);
    }

    /// A stage of two races, of which the first is started.
    void StartDailyStage() {
        Daily().LastDay = game->Now().ToBinary();
        // The goal of the time race is in seconds: 70 is what the finish screen later shows as
        // 01:10.
        Daily().stage.races = {
            std::make_shared<DailyEventRace>(DailyEventRace{GameModes::Time, "Coast.village", 70.0f}),
            std::make_shared<DailyEventRace>(DailyEventRace{GameModes::Drift, "Harbour.quay", 900.0f})};
        EnterCar(CurrentCar());
        // The race is loaded directly below, so the ticket for it is taken here by hand; the
        // ticket counts in the tests include this one. A failed ASSERT leaves only this helper,
        // and the calling test would go on.
        ASSERT_TRUE(Daily().tickets.Attempt());
        Hub().LoadDailyEventRace(Daily().stage.races.front());
    }

    /// Starts the race that is being prepared, and ends it in that place without driving it.
    void Finish(int place) {
        // The race has to be running before its result is set. Places count from 0, so 0 is the
        // win and 3 the fourth place; RaceInfo::kNoPlace is accepted too and earns nothing.
        StartRace();
        GameMode& mode = *CurrentRace()->CurrentGameMode;
        mode.playerPosition = place;
        mode.playerDistance = 1000.0f;
        mode.FinishRace(mode.PlayerCar->carId);
        game->Until(Phase::finish, 10.0);
    }
};

// The autopilot really drives this race, so the place is not known beforehand and the expected
// prize is looked up from the place it reached.
TEST_F(RaceRoadsTest, AFirstRaceIsPaidAndTheCashSurvivesACrash) {
    const int before = Cash();
    ChooseTimeRace();
    const RaceInfo& race = *Hub().RaceInfo;
    EXPECT_TRUE(Shows("Time Attack"));
    EXPECT_TRUE(
        Shows(fmt::format("{} | +{} | +{}", race.GetTextForResult(0), race.GetMoneyPrize(0), race.GetXpPrize(0))));
    EXPECT_TRUE(LooksTidy());

    StartRace();
    Autopilot::SwitchOn();
    Wait(10.0);
    EXPECT_TRUE(Shows("Time | 00:"));
    EXPECT_TRUE(Shows("km/h"));
    EXPECT_TRUE(LooksTidy());
    game->Until(Phase::finish, 120.0);
    const GameMode& mode = *CurrentRace()->CurrentGameMode;
    // Both sums are copied as plain numbers while the race still exists, because race and mode
    // refer into the running game and the sums are needed after the restart.
    const int prize = race.GetMoneyPrize(mode.playerPosition);
    const int xp = race.GetXpPrize(mode.playerPosition);
    // With a prize of 0 the cash checks below would pass even if nothing had been paid.
    ASSERT_GT(prize, 0);
    EXPECT_TRUE(Shows(MyMath::FormatTime(mode.playerResult)));
    EXPECT_TRUE(Shows(fmt::format("+{}", prize)));
    EXPECT_TRUE(LooksTidy());
    EXPECT_THAT(Events("player_got_cash"), Contains(HasSubstr(std::to_string(prize))));

    KillAndRestart();
    EXPECT_EQ(Cash(), before + prize);
    // Compared with the XP of this race alone, which holds because a new profile starts with no
    // experience.
    EXPECT_EQ(Xp(), xp);
}

// The first race ends without a place and must leave both the cash and the event log untouched.
// The second is paid once at its finish and the video adds two more prizes: a prize of 100 comes
// to 300 in all.
TEST_F(RaceRoadsTest, TheVideoTriplesTheCashOnceAndNoPlacePaysNothing) {
    const int before = Cash();
    ChooseTimeRace();
    Finish(RaceInfo::kNoPlace);
    EXPECT_EQ(Cash(), before);
    EXPECT_THAT(Events("player_got_cash"), IsEmpty());

    Tap(kGreenButton);
    Finish(1);
    const int prize = Hub().RaceInfo->GetMoneyPrize(1);
    // Place 1 is second place: it earns a prize, yet the event names it race_fail. The test of a
    // win finds race_win for place 0.
    EXPECT_THAT(Events("player_got_cash"), Contains(HasSubstr("race_fail")));
    Tap("NewFinishMenu.GetExtraMoneyForVideo");
    WatchTheAdvert();
    EXPECT_FALSE(game->CanTap("NewFinishMenu.GetExtraMoneyForVideo"));
    KillAndRestart();
    EXPECT_EQ(Cash(), before + 3 * prize);
}

TEST_F(RaceRoadsTest, AWinIsReportedAndQuickTapsOnItsTabsLeaveOnePageOpen) {
    ChooseTimeRace();
    Finish(0);
    EXPECT_TRUE(Shows("Victory"));
    EXPECT_THAT(Events("player_got_cash"), Contains(HasSubstr("race_win")));
    EXPECT_THAT(Events("player_got_XP"), Contains(HasSubstr("win_race")));
    // The taps follow each other quickly, so one page is still changing when the next is asked
    // for. The last tap decides, and nothing of the rewards may remain beside the parameters.
    game->Tap("NewFinishMenu.OpenParametersPage");
    game->Tap("NewFinishMenu.OpenResultsPage");
    Tap("NewFinishMenu.OpenParametersPage");
    EXPECT_TRUE(Shows("Pine Valley | Time Attack"));
    EXPECT_FALSE(Shows("Rewards"));
}

TEST_F(RaceRoadsTest, TheFinishShowsTheXpCreditedAndTheLevelThatItBrought) {
    PlayerProfile& player = Hub().Player;
    ChooseTimeRace();
    for (const bool booster : {false, true}) {
        SCOPED_TRACE(booster ? "with the booster" : "without");
        if (booster) {
            player.AddBoostTime(1, /*minutes=*/false);
            // Leaves the player one point short of the next level, so that the race is sure to
            // raise it. With 120 of 500 points, 379 are added, which makes 499. The booster is
            // bypassed, as it would double the amount and overshoot.
            player.AddXPWithoutBoost(player.GetExperienceToNextLevel() - player.GetExperience() - 1);
        } else {
            player.AddXPWithoutBoost(10);
        }
        const int levelBefore = player.GetLevel(), experienceBefore = player.GetExperience(), totalBefore = Xp();
        Finish(0);
        // The total keeps growing across levels, while GetExperience starts again with each one,
        // so only the total gives the credited amount when the level rises.
        const int credited = Xp() - totalBefore;
        if (booster) {
            EXPECT_EQ(credited, 2 * Hub().RaceInfo->GetXpPrize(0));
            EXPECT_GT(player.GetLevel(), levelBefore);
        }

        const NewFinishMenu& finish = *CurrentRace()->sceneObjects->gameCanvas->newFinishMenu;
        EXPECT_EQ(finish.plusXP->GetText(), fmt::format("+{}", credited));
        EXPECT_EQ(finish.currentPlayerLevel->GetText(), std::to_string(player.GetLevel()));
        const float needed = static_cast<float>(player.GetExperienceToNextLevel());
        EXPECT_EQ(finish.curXP->GetText(),
                  fmt::format("{}/{}", player.GetExperience(), player.GetExperienceToNextLevel()));
        EXPECT_FLOAT_EQ(finish.XPplusProgress->fillAmount, static_cast<float>(player.GetExperience()) / needed);
        // The bar has two parts: the experience held before the race and, beyond it, what the race
        // added, both measured against the level reached now. After a new level nothing held
        // before counts. From 499 of 500, a credit of 40 gives 39 of 1000: the held part is 0 and
        // the other 0.039.
        const int held = player.GetLevel() == levelBefore ? experienceBefore : 0;
        EXPECT_FLOAT_EQ(finish.XPprogress->fillAmount, static_cast<float>(held) / needed);
        // Brings up the next race, which the Finish of the second round needs.
        Tap(kGreenButton);
    }
}

// The attempts never get worse, and each place is repeated once its cups are held, to show that
// the race prize is paid again but the cup prize is not.
TEST_F(RaceRoadsTest, AMissionPaysEachCupTierOnlyWhenItImproves) {
    ChooseFirstMission();
    const CareerSeasonMission& mission = *Hub().currentMission;
    // A copy, since it is still needed after the restart, when the mission referred to above may
    // be gone.
    const std::string missionId = mission.missionID;
    const auto freeDetails = [] { return Count(Inventory().playerDetailData.FindInstalledDetails("")); };
    const int oneCup = std::stoi(mission.cups1.prize);
    const int twoCups = std::stoi(mission.cups2.prize);

    // The cups and details are the totals held after the attempt, while cupCash is what this one
    // attempt adds to the race's own prize.
    struct Attempt {
        int place, cups, cupCash, details;
    };
    // Place p earns 3 - p cups. The first cup pays oneCup, the second pays twoCups alone and not
    // the sum of both, and the third gives a detail in place of cash. Repeating place 1 or place 0
    // adds nothing.
    for (const Attempt attempt :
         {Attempt{3, 0, 0, 0}, {2, 1, oneCup, 0}, {1, 2, twoCups, 0}, {1, 2, 0, 0}, {0, 3, 0, 1}, {0, 3, 0, 1}}) {
        SCOPED_TRACE(attempt.place);
        const int before = Cash();
        Finish(attempt.place);
        EXPECT_EQ(Cash() - before, Hub().RaceInfo->GetMoneyPrize(attempt.place) + attempt.cupCash);
        EXPECT_EQ(Inventory().PlayerCareerData.GetCupsCountForMission(missionId), attempt.cups);
        EXPECT_EQ(freeDetails(), attempt.details);
        EXPECT_TRUE(LooksTidy());
        // Starts the same mission again directly, without the way through the finish menu.
        Hub().StartSessionRace();
    }
    KillAndRestart();
    EXPECT_EQ(Inventory().PlayerCareerData.GetCupsCountForMission(missionId), 3);
    EXPECT_EQ(freeDetails(), 1);
}

// Every mission of the season is won in order. After each but the last, the green button must load
// the next track; after the last it opens the dialog that leads home.
TEST_F(RaceRoadsTest, TheGreenButtonLeadsThroughASeasonAndThenHome) {
    ChooseFirstMission();
    for (const CareerSeasonMission& mission : Hub().currentSeason->missions) {
        // The button's tap only sets the loading off, so the scene is compared once the next race
        // has been prepared.
        game->Until(Phase::prepare, 10.0);
        EXPECT_EQ(Hub().settings.currentScene, mission.trackID);
        Finish(0);
        Tap(kGreenButton);
    }
    EXPECT_TRUE(Shows("You have completed this season"));
    Tap("Dialog.Button1Click");
    game->Until(Phase::garage, 10.0);
}

TEST_F(RaceRoadsTest, AChampionshipIsPaidOnceWithItsLastStage) {
    const ChampionshipInfo& championship = ChampionshipCatalogue::Shared().championships.front();
    // The stages are changed below, so the test works on its own copy and leaves the shared
    // catalogue as it is.
    const auto stages = std::make_shared<ChampionshipStages>(championship.championshipStages);
    // With every stage but the first marked as done, a single win completes the championship.
    for (ChampionshipStage& stage : stages->ChampionshipRaces) stage.Done = true;
    ChampionshipStage& open = stages->ChampionshipRaces.front();
    open.Done = false;
    EnterCar(CurrentCar());
    Hub().settings.SetRace(GameSessionSettings::ModeType::Career, open.gameMode, *open.map, open.difficulty);
    Hub().settings.championship = stages;
    Hub().StartSessionRace();

    const int stagePrize = Hub().RaceInfo->GetMoneyPrize(0);
    // The stage is won twice but the championship's own prize is due once. With a stage prize of
    // 100 and a championship prize of 500 that is 700, where paying it again would give 1200.
    const int expectedCash = Cash() + 2 * stagePrize + stages->moneyPrize;
    const int expectedXp = 2 * Hub().RaceInfo->GetXpPrize(0) + stages->xpPrize;
    game->Until(Phase::prepare, 10.0);
    EXPECT_TRUE(Shows(fmt::format("| {} |", stagePrize))) << "one row, without a sign";
    Finish(0);
    EXPECT_TRUE(Shows("Championship won"));
    Tap(kGreenButton);
    Finish(0);
    EXPECT_FALSE(Shows("Championship won"));

    KillAndRestart();
    EXPECT_EQ(Cash(), expectedCash);
    EXPECT_EQ(Xp(), expectedXp);
}

// Of three tickets, one goes on the first race and one on the second, which leaves 1. The last tap
// of the green button closes the stage, so it must not cost another.
TEST_F(RaceRoadsTest, TheNextDailyRaceCostsATicketOnlyWhileOneIsLeft) {
    StartDailyStage();
    Finish(0);
    EXPECT_TRUE(Shows("01:10 | Beaten"));
    Tap(kGreenButton);
    Finish(0);
    EXPECT_EQ(Hub().settings.currentScene, "Harbour.quay");
    Tap(kGreenButton);
    EXPECT_TRUE(Shows("You have completed this stage"));

    KillAndRestart();
    EXPECT_EQ(Daily().tickets.CheckTickets(), 1);
    EXPECT_TRUE(Daily().stage.isStageComplete());
}

TEST_F(RaceRoadsTest, TicketsRunOutAndComeBackByVideoAndCrystals) {
    StartDailyStage();
    // The stage has taken one of three tickets. Two restarts use up the others, and the third is
    // refused with a dialog while the paused race stays open.
    for (int restart = 0; restart < 3; ++restart) {
        StartRace();
        Tap("GameProcessUI.OpenPause");
        Tap("PauseMenu.RestartRace");
    }
    EXPECT_TRUE(Shows("No more tickets"));
    Tap("Dialog.Button1Click");
    Tap("PauseMenu.ClosePause");
    // The race is already under way, so it is ended here directly; Finish would try to start it
    // once more.
    CurrentRace()->CurrentGameMode->playerPosition = 1;
    CurrentRace()->CarIsFinished(CurrentRace()->playerVehicle->carId);
    Tap("NewFinishMenu.OpenParametersPage");
    EXPECT_TRUE(Shows("0h 59m"));
    EXPECT_TRUE(LooksTidy());

    Tap("NewFinishMenu.WatchVideo");
    WatchTheAdvert();
    EXPECT_EQ(Daily().tickets.Tickets, 1);
    EXPECT_FALSE(HasControl("NewFinishMenu.WatchVideo"));

    // Empties the wallet, so that restoring the tickets must fail, leave the count at 1 and show
    // the offer of crystals instead. Escape then closes that offer.
    Hub().Player.PayCrystals(Hub().Player.GetCrystalsCount());
    Tap("NewFinishMenu.RestoreAll");
    EXPECT_EQ(Daily().tickets.CheckTickets(), 1);
    EXPECT_THAT(Events("fast_crystals_showed"), Contains(HasSubstr("tickets_refill_finish")));
    game->PressKey(Keys::kEscape);

    const int crystals = 10;
    Hub().Player.AddCrystals(crystals);
    Tap("NewFinishMenu.RestoreAll");
    EXPECT_FALSE(HasControl("NewFinishMenu.RestoreAll"));
    KillAndRestart();
    EXPECT_EQ(Daily().tickets.CheckTickets(), 3);
    EXPECT_TRUE(Daily().tickets.VideoWasWatched);
    // The refill costs 3 crystals of the 10, although only two tickets were missing after the
    // video.
    EXPECT_EQ(Hub().Player.GetCrystalsCount(), crystals - 3);
}

// Nothing is tapped after the start, so the car gets no gear change and the race has to end, as a
// loss, by itself.
TEST_F(RaceRoadsTest, ADragRaceStartsInFirstGearAndIsLostWithoutShifting) {
    StartSandboxRace("Airfield.quarter", GameModes::Drag, CurrentCar());
    StartRace();
    EXPECT_TRUE(Shows("km/h | 1 |")) << "the start button lies over the gear button";
    EXPECT_TRUE(LooksTidy());
    game->Until(Phase::finish, 30.0);
    EXPECT_TRUE(Shows("Good try"));
}

TEST_F(RaceRoadsTest, ThePauseChangesTheCameraAndTheOverviewSharesInEveryMode) {
    for (const auto& [level, mode] :
         {std::pair{"Vuzoz_Map.valley", GameModes::Time}, {"Airfield.quarter", GameModes::Drag}}) {
        SCOPED_TRACE(EnumName(mode));
        // Each round starts from camera 0, since the one before leaves 2 behind. The prepare
        // screen then moves it to 1 and the pause to 2.
        Hub().GameSettings.CamType = 0;
        Hub().GameSettings.CamHeight = 0.5f;
        Hub().SaveSettings();
        StartSandboxRace(level, mode, CurrentCar());
        game->Until(Phase::prepare, 10.0);
        Tap("RacePrepareScreen.ChangeCam");
        EXPECT_EQ(Hub().GameSettings.CamType, 1);
        StartRace();

        Tap("GameProcessUI.OpenPause");
        Tap("PauseMenu.ChangeCam");
        // Reads the settings back from storage over those in memory, so the checks below fail if
        // the pause changed the camera without saving it.
        Hub().LoadSettings();
        EXPECT_EQ(Hub().GameSettings.CamType, 2) << "the pause saves the camera";
        EXPECT_EQ(Hub().GameSettings.CamHeight, 0.5f) << "only the type changes";

        // The log keeps the events of the earlier round, so a new one is proved by a higher count
        // and then read from the end.
        const std::size_t shared = Events("share").size();
        Tap("PauseMenu.Overview");
        Tap("OverviewUIAnimation.Share");
        const std::vector<std::string> shares = Events("share");
        ASSERT_GT(shares.size(), shared);
        EXPECT_THAT(shares.back(), HasSubstr("pause_overview"));
        Tap("OverviewUIAnimation.OnBackButtonPressed");
        EXPECT_TRUE(Shows("Paused"));
        Tap("PauseMenu.BackToGarage");
        game->Until(Phase::garage, 10.0);
    }
}

TEST_F(RaceRoadsTest, TheKeysStartPauseAndResumeAndLeavingEndsThePause) {
    // The wait gives each screen time to open or close before the next key or check.
    const auto press = [this](std::string_view key) {
        game->PressKey(key);
        Wait(1.0);
    };
    ChooseTimeRace();
    press(Keys::kReturn);
    game->Until(Phase::racing, 10.0);
    press(Keys::kEscape);
    EXPECT_TRUE(Shows("Paused"));
    EXPECT_TRUE(LooksTidy());
    const float clock = CurrentRace()->CurrentGameMode->time;

    Tap("PauseMenu.OpenSettings");
    Tap("SettingsNew.SwitchWorldSpeed");
    Tap("SettingsNew.SwitchSloMo");
    press(Keys::kEscape);
    Hub().LoadSettings();
    EXPECT_FALSE(Hub().GameSettings.WorldSpeed) << "closing the settings saves them";

    // The overview is a layer above the pause: the first Escape only returns to the pause, with
    // the race clock still standing, and the second resumes the race.
    Tap("PauseMenu.Overview");
    EXPECT_FALSE(Shows("Paused"));
    press(Keys::kEscape);
    EXPECT_TRUE(Shows("Paused"));
    EXPECT_NEAR(CurrentRace()->CurrentGameMode->time, clock, 0.01f);
    press(Keys::kEscape);
    // A full second passes after the key, of which more than 0.3 must reach the race clock; the
    // rest is room for the pause to close.
    EXPECT_GT(CurrentRace()->CurrentGameMode->time, clock + 0.3f);
    EXPECT_FALSE(HasControl("GameProcessUI.GoSlomo"));
    EXPECT_FALSE(Shows("km/h"));

    Tap("GameProcessUI.OpenPause");
    Tap("PauseMenu.RestartRace");
    EXPECT_THAT(Events("restart"), Contains(HasSubstr("Vuzoz_Map.valley")));
    StartRace();
    Tap("GameProcessUI.OpenPause");
    // Makes sure that the sound really was paused, or the same check after leaving would prove
    // nothing.
    EXPECT_TRUE(AudioListener::IsPaused());
    Tap("PauseMenu.BackToGarage");
    game->Until(Phase::garage, 10.0);
    // Leaving from the pause skips the usual resume, so the flag, the sound and the time scale
    // must each be set back, or the garage would stand still or stay silent.
    EXPECT_FALSE(Hub().Pause);
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_EQ(Time::Scale(), 1.0f);
}

}  // namespace
}  // namespace kv
