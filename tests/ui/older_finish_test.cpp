/*
 * Takes the older finish menu from the end of a race to what comes next: a restart, the next
 * championship stage or the next daily race. Init fills the menu and pays the prizes,
 * SkipToActions moves past results and tasks, and Play leaves by the action that fits the session.
 * The menu borrows the prize pool and overview panels of the loaded race's canvas, and tests
 * prepare Session() before finishing.
 */
#include "content/screens/progression/task_board.h"
#include "content/screens/shop/quick_popups.h"
#include "engine/scene/scenes.h"
#include "garage/shop/fast_crystalls.h"
#include "garage/shop/legacy/fast_xp.h"
#include "progression/legacy/championship_prize.h"
#include "progression/tasks/tasks.h"
#include "support/older_race_test.h"
#include "ui/menus/legacy/map_and_settings_ui.h"
#include "ui/race/game_canvas.h"
#include "ui/race/legacy/finish_menu.h"
#include "ui/race/overview_ui_animation.h"
#include "ui/race/target_result_info.h"
#include "ui/widgets/background.h"
#include "ui/widgets/prize_pool.h"

namespace kv {
namespace {

using namespace kit;

// Rows go into one shared list, because the player's place is read back as the row's position
// among its siblings.
TargetResultInfo& BuildResultRow(Object& list) {
    auto& row = Box(list).Add<TargetResultInfo>();
    row.result = Label(row.Owner());
    return row;
}

void BuildMapCard(Object& root) {
    auto& card = root.Add<MapAndSettingsUI>();
    card.MapName = Label(root);
    card.GameMode = Label(root);
    for (auto* image : {&card.MapImage, &card.RallyImage, &card.GameModeImage}) *image = kit::Picture(root);
}

ChampionshipPrize& BuildPrize(Object& root) {
    auto& prize = root.Add<ChampionshipPrize>();
    prize.ChampionshipIcon = kit::Picture(root);
    for (auto* text : {&prize.moneyPrize, &prize.xpPrize, &prize.crystalsToPay}) *text = Label(root);
    return prize;
}

class OlderFinishTest : public OlderRaceTest {
protected:
    void SetUp() override {
        // Build reads Race().sceneObjects, so the race has to be loaded before the menu is made.
        Load(kTrack, GameModes::Time);
        menu = Object::Instantiate("Older", &NewCanvas(nullptr, "Canvas").Root(), Build).Get<FinishMenu>();
    }

    static void Build(Object& root) {
        auto& menu = root.Add<FinishMenu>();
        menu.GameCanvas = Race().sceneObjects->gameCanvas;
        menu.prizePool = menu.GameCanvas->prizePool;
        menu.prizeIcon = Box(root);
        menu.background = Box(root).Add<Background>();
        menu.background->bgImage = Fill(menu.background->Owner(), kClear);
        menu.AdButton = SecondaryButton(root, {});
        menu.finishResultsAnimation = Reveal(root, "Results");
        menu.optionsResultsAnimation = Reveal(root, "Actions");
        // One object does two jobs: it holds the task board and is the animation that the board
        // uses.
        const auto board = Reveal(root, "Tasks");
        menu.tasks = BuildTaskBoard(board, TaskSelection::All);
        menu.tasks->Animation = board;
        menu.tasks->gameCanvas = menu.GameCanvas;
        for (auto* text : {&menu.moneyPrizeCount, &menu.xpPrizeCount, &menu.timeResultText, &menu.driftResultText,
                           &menu.xpBoosterBoostCount, &menu.xpBoosterTime, &menu.timer}) {
            *text = Label(root);
        }
        // These parts start hidden, so a test that finds one active knows that the menu chose it.
        for (auto* part : {&menu.OfflineAction, &menu.ChampionshipAction, &menu.ChampionshipWinAction,
                           &menu.DailyEventAction, &menu.TicketsRecovery, &menu.RecoverByVideoButton}) {
            *part = Box(root).Hidden();
        }
        Object& list = Column(root);
        for (int i = 0; i < 3; ++i) menu.TargetResultInfos.emplace_back(BuildResultRow(list));
        menu.PlayerResultInfo = BuildResultRow(list);
        menu.ResultImage = kit::Picture(root);
        menu.ResultSprites.resize(4);
        BuildMapCard(*menu.OfflineAction);
        BuildStageRow(*menu.ChampionshipAction);
        menu.championshipPrize = BuildPrize(*menu.ChampionshipWinAction);
        menu.fastCrystalls = BuildFastCrystals(root);
        menu.fastXP = BuildFastXP(root, *menu.fastCrystalls);
    }

    // Places count from zero. The 300 is cash and the 40 is experience before a boost.
    // championshipPrize is not the sum paid: a test passes 1 and gets 8000.
    void Finish(int place, GameModes mode = GameModes::Time, int championshipPrize = 0) {
        menu->Init(place, 300, 40, 7, *Session().currentLevel, mode, championshipPrize, 61.5f, championshipPrize);
        Run(0.5);
    }

    void SkipToActions() {
        menu->SkipFinishResults();
        Run(0.3);
        menu->SkipTasks();
        Run(0.3);
    }

    Ref<FinishMenu> menu;
};

TEST_F(OlderFinishTest, ShowsAndPaysARaceAndRestartsIt) {
    const int cash = Player().GetMoney();
    // One hour of boost, which doubles the 40 experience to 80.
    Player().AddBoostTime(1, /*minutes=*/false);
    Finish(1);
    EXPECT_TRUE(menu->finishResultsAnimation->IsOpen());
    EXPECT_EQ(menu->PlayerResultInfo->Owner().SiblingIndex(), 1);
    EXPECT_EQ(menu->TargetResultInfos[2]->result->GetText(), Hub().RaceInfo->GetTextForResult(2));
    EXPECT_TRUE(menu->xpBoosterBoostCount->PlainText().starts_with("Booster time\n1h"));
    EXPECT_EQ(Player().GetExperience(), 80);

    // The video adds 600 to the 300 already paid, then its button is disabled so that it cannot
    // pay again.
    menu->GetExtraMoneyForVideo();
    SitThroughVideo();
    EXPECT_EQ(Player().GetMoney(), cash + 900);
    EXPECT_FALSE(menu->AdButton->interactable);

    SkipToActions();
    EXPECT_TRUE(menu->optionsResultsAnimation->IsOpen() && menu->OfflineAction->IsActive());
    menu->Play();
    Run(1.0);
    // Restarting keeps the same map, so the destroyed menu is what shows that the scene was really
    // loaded again.
    EXPECT_FALSE(menu);
    EXPECT_EQ(Scenes::Current(), "Coast");
}

TEST_F(OlderFinishTest, WhatARacePaysIsStoredAtOnce) {
    const int cash = Player().GetMoney();
    // Calls Init directly, because Finish would let half a second pass, in which a late save could
    // go unnoticed.
    menu->Init(1, 300, 40, 7, *Session().currentLevel, GameModes::Time, 0, 61.5f, 0);
    CrashAndRestart();
    EXPECT_EQ(Player().GetMoney(), cash + 300);
    EXPECT_EQ(Player().GetExperience(), 40);
}

TEST_F(OlderFinishTest, ADragRaceHasOneOpponentRow) {
    Finish(0, GameModes::Drag);
    EXPECT_TRUE(menu->TargetResultInfos[0]->Owner().IsActive());
    EXPECT_FALSE(menu->TargetResultInfos[1]->Owner().IsActive());
}

TEST_F(OlderFinishTest, TheNextStageHasItsOwnXpPrize) {
    const LevelTargetResults& next = *EnterChampionship().ChampionshipRaces[1].map;
    Finish(0);
    SkipToActions();
    EXPECT_EQ(menu->ChampionshipAction->FindInChildren<ChampionshipLevel>()->TrackName->GetText(),
              next.LevelNameString);
    menu->Play();
    EXPECT_EQ(Session().GameMode, GameModes::Drift);
    EXPECT_EQ(Session().XPPrize, next.GetXPPrize(GameModes::Drift, 1));
    // Guards the check above: if the two prizes were equal, cash copied into the experience prize
    // would go unnoticed.
    EXPECT_NE(Session().XPPrize, Session().MoneyPrize);
}

TEST_F(OlderFinishTest, AWonChampionshipPaysOnce) {
    EnterChampionship();
    const int cash = Player().GetMoney();
    Finish(0, GameModes::Time, 1);
    SkipToActions();
    // SkipToActions has already skipped the tasks once, so this second call must not pay the 8000
    // again.
    menu->SkipTasks();
    EXPECT_EQ(Player().GetMoney(), cash + 300 + 8000);
}

TEST_F(OlderFinishTest, AWonDailyRaceLeadsToTheNextForATicket) {
    DailyEventDataToSave& event = Hub().dailyEventData;
    // Held by shared pointer, so the later comparison is by identity: the event must move on to
    // this very race, not an equal copy.
    const auto next = std::make_shared<DailyEventRace>(DailyEventRace{GameModes::Drift, std::string(kDriftTrack)});
    event.stage.races = {event.currentRace, next};
    // Set before Finish, so that the menu offers the daily event's action and Play spends a
    // ticket.
    Session().modeType = GameSessionSettings::ModeType::DailyEvent;
    Finish(0);
    SkipToActions();
    EXPECT_TRUE(menu->DailyEventAction->IsActive());
    menu->Play();
    EXPECT_EQ(event.currentRace, next);
    EXPECT_EQ(event.tickets.CheckTickets(), TicketSystem::MAX_TICKETS - 1);
}

TEST_F(OlderFinishTest, TheCarouselTurnsUntilThePlayerTakesOver) {
    // The replay is started before these zones are added, and both must still be visited.
    menu->StartReplay();
    const GifZone& first = AddZone(1);
    const GifZone& last = AddZone(2);
    Finish(0);
    // Finish has used 0.5 seconds, so these checks fall at 2.1 seconds, on the first zone, and at
    // 4.1, on the last.
    Run(1.6);
    EXPECT_TRUE(IsWatching(first, 0));
    Run(2.0);
    EXPECT_TRUE(IsWatching(last, 1));

    OverviewUIAnimation& panels = *menu->GameCanvas->overviewUI;
    menu->ShowReplay();
    Run(1.5);
    panels.Next();
    EXPECT_TRUE(IsWatching(first, 0) && !last.Replaying);
    // Leaving the overview hands the zones back to the carousel, which reaches the last one within
    // a second.
    panels.OnBackButtonPressed();
    Run(1.0);
    EXPECT_TRUE(IsWatching(last, 0) && menu->finishResultsAnimation->IsOpen());
}

}  // namespace
}  // namespace kv
