/*
 * Plays the older race canvas, GameUI, from the mode card and start lights through toasts, pause
 * and finish to the way out. SetUp loads a timed race, builds the canvas from plain parts and
 * wakes it with AwakeMe once its fields are filled. The tests then call GameUI and its components
 * directly, let simulated time pass with Run, and read back panels, labels, Player() and
 * Session().
 */
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "services/legacy/purchase_button.h"
#include "services/purchases/product.h"
#include "support/older_level_list.h"
#include "support/older_race_test.h"
#include "ui/menus/legacy/main_panel.h"
#include "ui/race/legacy/game_mode_tooltip.h"
#include "ui/race/legacy/game_ui.h"
#include "ui/race/legacy/gif_player.h"
#include "ui/widgets/legacy/button_looks.h"
#include "world/cameras/cam_follow.h"

namespace kv {
namespace {

using namespace kit;

MainPanel& BuildTopPanel(Object& parent) {
    Object& root = Box(parent);
    auto& panel = root.Add<MainPanel>();
    for (auto* text : {&panel.xpText, &panel.PlayerLevel, &panel.moneyText, &panel.CrystalsText}) *text = Label(root);
    panel.BoostAnimator = Reveal(root, "Booster");
    panel.tween = Reveal(root, "Bar");
    panel.BoosterImage = kit::Picture(root);
    panel.XPslider = ProgressBar(root);
    return panel;
}

ButtonState& BuildTwoStateButton(Object& parent) {
    auto& button = Box(parent).Add<ButtonState>();
    button.background = Card(button.Owner());
    button.icon = kit::Picture(button.Owner());
    button.text = Label(button.Owner());
    button.states = {{kWhite, {}, "YouLose"}, {kWhite, {}, "YouWin"}};
    return button;
}

// The card starts hidden, but its camera and control panels are made under the parent, so they do
// not depend on the card's object being active.
GameModeTooltip& BuildModeCard(Object& parent, GameUI& ui) {
    Object& root = Box(parent).Hidden();
    auto& card = root.Add<GameModeTooltip>();
    card.gameUI = ui;
    card.ModeIcon = kit::Picture(root);
    card.ModeName = Title(root);
    card.ModeDescription = Paragraph(root);
    card.CameraModes = Reveal(parent, "Cameras");
    card.ControlsSettings = Reveal(parent, "Controls");
    return card;
}

class OlderCanvasTest : public OlderRaceTest {
protected:
    void SetUp() override {
        // The race has to be loaded first, because Build takes Race() for the canvas.
        Load(kTrack, GameModes::Time);
        ui = Object::Instantiate("Older", &NewCanvas(nullptr, "Canvas").Root(), Build).Get<GameUI>();
        ui->AwakeMe();
    }

    static void Build(Object& root) {
        auto& ui = root.Add<GameUI>();
        ui.lm = Race();
        for (auto* tween : {&ui.Signals, &ui.PauseButton, &ui.Result, &ui.TrickNotif, &ui.FoulNotif, &ui.Finish,
                            &ui.DoubleMoneyButton, &ui.ChampionshipPrize, &ui.Fade, &ui.EnableAds,
                            &ui.GameModeSettingsFade, &ui.ChampionshipLevelsTween, &ui.BackToFinishButton}) {
            *tween = Reveal(root, "Panel");
        }
        for (auto* text : {&ui.TrickPointsText, &ui.FoulPointsText, &ui.WinStatus, &ui.PlayerTimeFinish,
                           &ui.TargetTimeFinish, &ui.CarNameFinishPanel, &ui.TotalXP, &ui.TotalMoney, &ui.BoosterCount,
                           &ui.DoubleMoneyText, &ui.ChampionshpXPPrize, &ui.ChampionshipMoneyPrize}) {
            *text = Label(root);
        }
        for (auto* image : {&ui.RaceTypePointsIcon, &ui.ChampionshipIcon, &ui.HealthImage}) {
            *image = kit::Picture(Card(root));
        }
        ui.green = {0.0f, 1.0f, 0.0f};
        ui.replayButton = Box(root);
        for (int i = 0; i < 3; ++i) {
            ui.GreenLights.push_back(Fill(root, kBlack));
            Box(*ui.replayButton);
        }
        for (int i = 0; i < 4; ++i) ui.championshipLevels.emplace_back(BuildStageRow(root));
        ui.BetUI = Reveal(root, "Bet");
        ui.FOV = DragSlider(root);
        ui.DoublePrizeButton = Box(root).Add<PurchaseButton>();
        ui.mainPanel = BuildTopPanel(root);
        ui.Again = BuildTwoStateButton(root);
        ui.LevelSettings = BuildTwoStateButton(root);
        ui.gameModeTooltip = BuildModeCard(root, ui);
    }

    // Pays 300 in cash and 101 + 9 = 110 experience. The times come with decimal commas, which the
    // labels must show as points: "1,25" becomes "1.25".
    void Finish(bool championshipPrize = false) {
        ui->ShowFinishUI({{"You", "1,25", true, true}, {"Target", "2,5"}}, false, 300, 101, 9, true, championshipPrize,
                         false);
    }

    // Loading another scene destroys the canvas and empties the reference, which this awaits for
    // up to two simulated seconds. After a true result ui must not be dereferenced.
    bool Leaves() {
        return Sim().RunUntil([this] { return !ui; }, 2.0);
    }

    Ref<GameUI> ui;
};

TEST_F(OlderCanvasTest, LeadsFromTheModeCardThroughTheRaceToTheGarage) {
    GameModeTooltip& card = *ui->gameModeTooltip;
    card.ShowTooltip(GameModes::Time, "61.5");
    Run(0.4);
    EXPECT_NE(card.ModeDescription->GetText().find("61.5 seconds"), std::string::npos);
    EXPECT_TRUE(card.CameraModes->IsOpen());
    card.OnTap();
    card.HideTooltip();

    ui->WaitForSignal();
    // At 1.4 seconds the second light is green and the third still black. By 1.65 the game has
    // started with the lights panel still up, and by 1.9 that panel has closed.
    Run(1.4);
    EXPECT_FALSE(card.CameraModes->IsOpen());
    EXPECT_GT(ui->GreenLights[1]->color.g, 0.8f);
    EXPECT_EQ(ui->GreenLights[2]->color, kBlack);
    EXPECT_FALSE(Race().game);
    Run(0.25);
    EXPECT_TRUE(Race().game && ui->Signals->IsOpen());
    Run(0.25);
    EXPECT_FALSE(ui->Signals->IsOpen());

    const int cash = Player().GetMoney();
    Finish();
    EXPECT_TRUE(ui->Finish->IsOpen() && !ui->PauseButton->IsOpen());
    EXPECT_EQ(ui->PlayerTimeFinish->GetText(), "You: 1.25");
    EXPECT_TRUE(ui->BoosterCount->GetText().ends_with("+252"));
    EXPECT_EQ(Player().GetExperience(), 110);
    EXPECT_EQ(ui->mainPanel->moneyText->GetText(), std::to_string(cash + 300));
    Run(2.1);
    EXPECT_FALSE(ui->replayButton->Children()[1]->IsActive());

    // The video adds 600 to the 300 already paid, which makes 900.
    ui->WatchVideoToDoubleMoney();
    SitThroughVideo();
    EXPECT_EQ(Player().GetMoney(), cash + 900);

    ui->PlayAnotherMap();
    ui->BackToGarage();
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(Scenes::Current(), kGarageScene);
}

TEST_F(OlderCanvasTest, AFoulShowsOnlyInTheRaceAndUntilASecondAfterTheLast) {
    ui->NewFoul("-10");
    EXPECT_FALSE(ui->FoulNotif->IsOpen());

    ui->WaitForSignal();
    Run(2.0);
    // The foul at 0.7 seconds restarts the wait. Counted from the first foul, the toast would be
    // gone at 1.4; it ends at 0.7 + 1 = 1.7 instead, before the check at 1.9.
    ui->NewFoul("-20");
    Run(0.7);
    ui->NewFoul("-50");
    Run(0.7);
    EXPECT_TRUE(ui->FoulNotif->IsOpen());
    EXPECT_EQ(ui->FoulPointsText->GetText(), "-50");
    Run(0.5);
    EXPECT_FALSE(ui->FoulNotif->IsOpen());
}

TEST_F(OlderCanvasTest, ABetShowsOnlyItsOwnPanel) {
    Session().GameMode = GameModes::Bet;
    ui->gameModeTooltip->ShowTooltip(GameModes::Bet, "");
    ui->gameModeTooltip->HideTooltip();
    Run(0.4);
    EXPECT_TRUE(ui->BetUI->IsActive());
    EXPECT_FALSE(ui->Signals->IsOpen() || ui->gameModeTooltip->CameraModes->IsOpen());
}

TEST_F(OlderCanvasTest, ATrickToastShowsTheGainSinceItLastClosed) {
    // The race is not running yet, so this total must not count as a starting point either: the
    // next one, 10, shows +10 and not +5.
    ui->NewTrick(0, 5.0f);
    EXPECT_FALSE(ui->TrickNotif->IsOpen());

    Race().StartRace();
    // The first wait is too short for the toast to close, so 25 still counts from zero. It then
    // closes at 25, and 40 shows 40 - 25 = +15.
    for (const auto& [total, shown, wait] : {std::tuple{10.0f, "+10", 0.5}, {25.0f, "+25", 1.1}, {40.0f, "+15", 1.1}}) {
        ui->NewTrick(0, total);
        Run(wait);
        EXPECT_EQ(ui->TrickPointsText->GetText(), shown);
        EXPECT_EQ(ui->TrickNotif->IsOpen(), wait < 1.0);
    }
}

TEST_F(OlderCanvasTest, TheDamageBarSlidesWithTheHealthLost) {
    ui->ShowHealth();
    ui->GetDamage(50.0f);
    Run(3.0);
    // Both edges are read because a slide moves them together, while a shrinking bar would move
    // just one.
    EXPECT_NEAR(ui->HealthImage->Transform().OffsetMin().x, 135.0f, 0.1f);
    EXPECT_NEAR(ui->HealthImage->Transform().OffsetMax().x, 145.0f, 0.1f);
}

TEST_F(OlderCanvasTest, ThePhotoViewOrbitsInThePauseAndTheRaceGoesOnAfterIt) {
    const CamFollow& rig = *Race().sceneObjects->camFollow;
    ui->Pause(true);
    ui->ToggleOverview(true);
    Run(3.0);
    EXPECT_TRUE(rig.isOrbit);
    EXPECT_EQ(Camera::Main(), rig.cam.Get());
    EXPECT_LT(Time::Scale(), 0.01f);

    ui->ToggleOverview(false);
    ui->Pause(false);
    Run(4.0);
    EXPECT_FALSE(rig.isOrbit);
    EXPECT_GT(Time::Scale(), 0.95f);
}

TEST_F(OlderCanvasTest, AChampionshipsPrizeIsTakenOnce) {
    ChampionshipStages& stages = EnterChampionship();
    // 7999 and 8000 sit on either side of a limit between products. 8000 comes last because the
    // rest of the test pays out that prize.
    for (const auto& [prize, product] : {std::pair{7999, 0}, {16000, 2}, {8000, 1}}) {
        stages.moneyPrize = prize;
        Finish(true);
        EXPECT_EQ(ui->DoublePrizeButton->productId, Products::kDoubleChampionshipPrizes[product]);
    }
    // Read after the loop, since the finishes have already paid their own race prizes.
    const int cash = Player().GetMoney();
    // A copy, so marking the purchase complete below leaves the catalogue entry alone.
    Product offer = *Products::Find(ui->DoublePrizeButton->productId);
    // An unfinished purchase must pay nothing and leave the prize waiting, with the finish panel
    // still closed.
    ui->DoublePrizeButton->onPurchase.Raise(offer);
    EXPECT_FALSE(ui->Finish->IsOpen());

    offer.purchaseComplete = true;
    ui->DoublePrizeButton->onPurchase.Raise(offer);
    // The doubled prize, 2 x 8000, is already paid, so asking for the plain one must not add
    // another 8000.
    ui->GetChampionshipPrize();
    EXPECT_EQ(Player().GetMoney(), cash + 16000);
    EXPECT_TRUE(ui->Finish->IsOpen());
}

TEST_F(OlderCanvasTest, RestartAsksAboutAdvertsOnceAndThenLoadsTheNextStage) {
    EnterChampionship();
    // With this race count the first Restart opens the advert question instead of leaving, and the
    // second goes on without asking again.
    Player().totalRaces = 14;
    Finish();
    ui->Restart();
    EXPECT_TRUE(ui->EnableAds->IsOpen() && !ui->Fade->IsOpen());

    ui->Restart();
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(Session().ChampionshipStageId, 1);
    EXPECT_EQ(Session().saveName, "Harbour.quay[Drift]");
    EXPECT_EQ(Scenes::Current(), "Harbour");
}

TEST_F(OlderCanvasTest, AWonStageIsRacedAgainstTheBestResultEvenWhenAnAdvertIsDue) {
    EnterChampionship();
    // The key is the level id with the mode in brackets; the stored 55.5 has to become the target.
    Prefs::SetFloat("Coast.village[Time]", 55.5f);
    Player().SwitchGameAds(true);
    Player().totalRaces = 3;
    ui->OpenGameModeSettings();
    Run(0.3);
    EXPECT_TRUE(ui->ChampionshipLevelsTween->IsOpen());
    EXPECT_FALSE(ui->championshipLevels[3]->Owner().IsActive());

    ui->LoadChampionshipLevel(0);
    EXPECT_EQ(Session().targetResult, 55.5f);
    EXPECT_TRUE(Leaves());
}

TEST_F(OlderCanvasTest, TheLevelListIsLeftStepByStepOrStartsAnotherTrack) {
    GameLevels& list = BuildLevelList(ui->Owner(), /*inGarage=*/false);
    ui->levelsManager = list;
    list.tween = Reveal(ui->Owner(), "Levels");
    // Makes the tiles, so it must run before chooseTrack looks one up by its id.
    list.CreateLevels();
    Session().GameMode = GameModes::Drift;
    const auto chooseTrack = [&] {
        ui->OpenGameModeSettings();
        Run(0.3);
        list.LevelsContent->Owner().FindChild(kDriftTrack)->Get<Level>().Choose();
    };

    chooseTrack();
    // The first step back leaves both the list and its fade open, and the second closes both.
    for (const bool stillOpen : {true, false}) {
        ui->BackFromGameModes();
        Run(0.3);
        EXPECT_EQ(list.tween->IsOpen(), stillOpen);
        EXPECT_EQ(ui->GameModeSettingsFade->IsOpen(), stillOpen);
    }

    chooseTrack();
    list.Play();
    ASSERT_TRUE(Leaves());
    EXPECT_EQ(Session().currentScene, kDriftTrack);
}

TEST_F(OlderCanvasTest, TheReplayStepsBackIntoTheLastZone) {
    GifZone& first = AddZone(1);
    GifZone& last = AddZone(2);
    ui->replayZones = {first, last};
    // Stepping before the finish must not shift where the replay starts, which is still the first
    // zone at index 0.
    ui->NextCamReplay();
    Finish();
    Run(2.1);
    EXPECT_TRUE(IsWatching(first, 0));
    // Going back from the first zone wraps to the last and lands on index 1 there, not 0.
    ui->PrevCamReplay();
    EXPECT_TRUE(IsWatching(last, 1) && !first.Replaying);
}

TEST_F(OlderCanvasTest, SharesPayOnceForEachViewerUntilFiveMinutesPassWithoutOne) {
    Prefs::SetString("lastShare", "yesterday");
    // The minutes add up from row to row. The third share comes six minutes after the first but
    // three after the second and still pays, so the wait counts from the latest share; a gap of
    // six minutes pays nothing.
    for (const auto& [minutesLater, paid] : {std::pair{0, 500}, {3, 500}, {3, 500}, {6, 0}}) {
        MoveClock(minutesLater * 60.0);
        const int cash = Player().GetMoney();
        auto& viewer = Box(ui->Owner()).Add<GIFPlayer>();
        viewer.ShareBigGif();
        viewer.ShareBigGif();
        EXPECT_EQ(Player().GetMoney() - cash, paid);
    }
}

TEST_F(OlderCanvasTest, ThePrizesTheDoubledCashAndASharesCashAreStoredAtOnce) {
    const int cash = Player().GetMoney();
    Finish();
    ui->WatchVideoToDoubleMoney();
    SitThroughVideo();
    Box(ui->Owner()).Add<GIFPlayer>().ShareBigGif();
    // Whatever was not yet written to storage is lost here, so the sums below cannot rest on a
    // later save.
    CrashAndRestart();
    EXPECT_EQ(Player().GetMoney(), cash + 300 + 600 + 500);
    EXPECT_EQ(Player().GetExperience(), 110);
}

TEST_F(OlderCanvasTest, ClosingAPausedViewerLetsTimeRunAgain) {
    auto& viewer = Box(ui->Owner()).Add<GIFPlayer>();
    viewer.gameUI = ui;
    viewer.fadeImage = Fill(viewer.Owner(), viewer.white);
    viewer.PlayPauseGif(true);
    Run(1.0);
    EXPECT_LT(Time::Scale(), 0.01f);
    // Closing has to undo the pause without a second PlayPauseGif call, and the fade must end
    // exactly on viewer.start.
    viewer.CloseBigGif();
    Run(4.0);
    EXPECT_GT(Time::Scale(), 0.95f);
    EXPECT_EQ(viewer.fadeImage->color, viewer.start);
}

}  // namespace
}  // namespace kv
