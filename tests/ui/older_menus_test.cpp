/*
 * Walks through the older garage menus: the level picker with its list, the race options and the
 * top panel. The picker keeps its current step in currentState, while the list shows the target,
 * prizes and price check for the chosen level. Choices end up in the shared Session(), so the
 * tests read outcomes there as well as on labels and popups.
 */
#include "content/kit/kit.h"
#include "engine/storage/prefs.h"
#include "progression/championships/championship.h"
#include "race/race_info.h"
#include "support/hub_test.h"
#include "support/older_level_list.h"
#include "ui/menus/legacy/game_levels.h"
#include "ui/menus/legacy/level.h"
#include "ui/menus/legacy/level_options.h"
#include "ui/menus/legacy/level_select.h"
#include "ui/menus/legacy/main_panel.h"
#include "ui/widgets/tooltips.h"

namespace kv {
namespace {

using namespace kit;
using State = LevelSelect::State;

class OlderMenusTest : public HubTest {
protected:
    void SetUp() override {
        Object::Instantiate("Picker", &canvas, [this](Object& root) {
            picker = root.Add<LevelSelect>();
            for (auto* tween : {&picker->tween, &picker->globalFade, &picker->GameModeTween, &picker->RaceModesTween,
                                &picker->CarrerFadeTween, &picker->LevelsTween, &picker->LowXPPopup,
                                &picker->WrongVehiclePopup, &picker->ChampionshipLevelsTween}) {
                *tween = Reveal(root, "Panel");
            }
            picker->WrongCarClassText = Label(root);
            // The fixture and the picker share one list and its content, so a tile chosen in a
            // test is one that the picker works with.
            picker->levelsManager = list = BuildLevelList(root, /*inGarage=*/true);
            picker->LevelsContent = list->LevelsContent;
        });
        list->CreateLevels();
        Frames(1);
    }

    // Finds switched-off tiles as well, which the next test needs. The id must belong to a tile
    // from CreateLevels, since the result is used unchecked.
    Level& TileOf(std::string_view levelId) { return list->LevelsContent->Owner().FindChild(levelId)->Get<Level>(); }

    Object& canvas = NewCanvas(nullptr, "Canvas");
    Ref<LevelSelect> picker;
    Ref<GameLevels> list;
};

TEST_F(OlderMenusTest, BackRetracesEveryStepToALevel) {
    picker->ShowGameModes();
    picker->SelectGameMode(1);
    picker->SelectGameMode("Drift");
    // Mode names are matched with their case, so "time" changes nothing and the choice stays
    // Drift.
    picker->SelectGameMode("time");
    EXPECT_EQ(Session().GameMode, GameModes::Drift);
    EXPECT_FALSE(TileOf("Coast.village").Owner().IsActiveSelf());
    TileOf("Harbour.quay").Choose();
    EXPECT_EQ(Session().saveName, "Harbour.quay[Drift]");

    // The state is checked before each step back, so the last BackAction is made from Garage and
    // closes the picker.
    for (const State state : {State::Custom, State::Level, State::RaceMode, State::GameMode, State::Garage}) {
        EXPECT_EQ(picker->currentState, state);
        picker->BackAction();
    }
    EXPECT_FALSE(picker->tween->IsOpen());
}

TEST_F(OlderMenusTest, ALevelShowsItsTargetOrBestAndItsPrizesByDifficulty) {
    picker->SelectGameMode("Time");
    TileOf("Coast.village").Choose();
    EXPECT_THAT(list->TargetText->GetText(), testing::StartsWith("Target"));
    // A stored zero still counts as a best result: what matters is that the key exists, not its
    // value.
    Prefs::SetFloat("Coast.village[Time]", 0.0f);
    TileOf("Coast.village").Choose();
    EXPECT_EQ(list->TargetText->GetText(), "Best:  0");

    Session().MoneyPrize = 1000;
    Session().XPPrize = 1010;
    // 1.9 counts as 1 and is not rounded up to 2: 1000 becomes 1150 here and 1250 at 2.0. The same
    // 15 percent on 1010 gives 1161.5, which is shown as 1160.
    list->SetDifficult(1.9f);
    EXPECT_EQ(list->MoneyPrize->GetText(), "+1150");
    EXPECT_EQ(list->XPPrize->GetText(), "+1160");
    list->SetDifficult(2.0f);
    EXPECT_EQ(list->MoneyPrize->GetText(), "+1250");
    // The session keeps the plain prize, so setting another difficulty does not stack one raise on
    // another.
    EXPECT_EQ(Session().MoneyPrize, 1000);
}

TEST_F(OlderMenusTest, ALevelAboveThePlayersCostsCash) {
    picker->SelectGameMode("Drag");
    Level& tile = TileOf("Airfield.half");
    tile.Choose();
    // Brings the balance to one below the price, whatever it was before; the amount added may be
    // negative.
    Player().AddMoney(tile.targets->PriceToPlay - 1 - Player().GetMoney());
    list->Play();
    EXPECT_TRUE(list->LowMoney->IsOpen());
    EXPECT_FALSE(picker->globalFade->IsOpen());

    // Having exactly the price is enough, and paying it empties the balance.
    Player().AddMoney(1);
    list->Play();
    EXPECT_EQ(Player().GetMoney(), 0);
    EXPECT_TRUE(picker->globalFade->IsOpen());
}

TEST_F(OlderMenusTest, AChampionshipNeedsTheLevelAndThenTheClass) {
    auto& cup = Box(canvas).Add<Championship>();
    const LevelTargetResults* track = Hub().AllLevels->Find("Harbour.quay");
    cup.championshipStages->ChampionshipRaces = {{track, 3, GameModes::Drift}};
    cup.minimumLevel = 2;
    cup.carType = Enums::oldCarClass::C;
    picker->OpenChampionship(cup);
    EXPECT_TRUE(picker->LowXPPopup->IsOpen());

    // 500 experience is enough for the required level 2, so the next refusal is about the car's
    // class.
    Player().AddXPWithoutBoost(500);
    picker->OpenChampionship(cup);
    EXPECT_THAT(picker->WrongCarClassText->GetText(), testing::HasSubstr("class C"));
    EXPECT_EQ(picker->currentState, State::Garage);

    Session().currentCar = OldVehicleName::Averlin;
    picker->OpenChampionship(cup);
    EXPECT_EQ(picker->currentState, State::ChampionshipLevel);
    picker->LoadChampionshipLevel(0);
    EXPECT_TRUE(Session().isChampionshipMode());
    EXPECT_EQ(Session().targetResult, track->GetTargetResult(GameModes::Drift, 3));
}

TEST_F(OlderMenusTest, TheRaceOptionsShowOneRowForEachPlace) {
    auto& panel = Box(canvas).Add<OfflineLevelOptions>();
    panel.trackName = Label(canvas);
    panel.gameMode = Label(canvas);
    panel.trackPreview = Photo(canvas);
    panel.modeIcon = Picture(canvas);
    panel.rallyIcon = Box(canvas);
    panel.tooltipAnimation = Box(canvas).Add<TooltipAnimation>();
    // Four rows are built, but this race has places 0 to 2; row 3 is there to be switched off.
    for (int place = 0; place < 4; ++place) {
        panel.InfoTargets.push_back(Box(canvas));
        for (auto* texts : {&panel.TargetResults, &panel.MoneyPrizes, &panel.XpPrizes}) texts->push_back(Label(canvas));
    }
    // Init takes the race from the session, so this has to come first.
    Session().SetRace(GameSessionSettings::ModeType::Sandbox, GameModes::Time, *Hub().AllLevels->Find("Forest.maple"),
                      0);
    panel.Init();

    EXPECT_EQ(panel.trackName->GetText(), "Maple Trail");
    EXPECT_EQ(panel.TargetResults[2]->GetText(), Hub().RaceInfo->GetTextForResult(2));
    // Asks for at least two digits without a leading zero, so a prize of +0 fails.
    EXPECT_THAT(panel.MoneyPrizes[2]->GetText(), testing::MatchesRegex(R"(\+[1-9][0-9]+)"));
    EXPECT_FALSE(panel.InfoTargets[3]->IsActiveSelf());
}

TEST_F(OlderMenusTest, TheTopPanelPicturesTheMultiplierAndGlidesToTheXp) {
    auto& panel = Box(canvas).Add<MainPanel>();
    panel.BoostAnimator = Reveal(canvas, "Booster");
    panel.BoosterImage = Picture(canvas);
    panel.BoosterSprites = {Sprite::Icon("star"), Sprite::Icon("flash"), Sprite::Icon("fire")};
    panel.XPslider = ProgressBar(canvas);
    for (auto* text : {&panel.xpText, &panel.PlayerLevel, &panel.moneyText, &panel.CrystalsText}) *text = Label(canvas);
    panel.StartMe();
    EXPECT_FALSE(panel.BoostAnimator->IsOpen());

    // Adverts alone call for the first picture. An hour of boost on top calls for the third, and
    // the panel changes to it without another UpdateXPBoost call.
    Player().SwitchGameAds(true);
    panel.UpdateXPBoost();
    EXPECT_EQ(panel.BoosterImage->sprite, panel.BoosterSprites[0]);
    Player().AddBoostTime(1, false);
    EXPECT_EQ(panel.BoosterImage->sprite, panel.BoosterSprites[2]);

    Player().AddXPWithoutBoost(400);
    EXPECT_EQ(panel.xpText->GetText(), "400/500");
    // The text jumps at once while the bar glides, so it is still below 100 here and reaches 400
    // later.
    EXPECT_LT(panel.XPslider->Value(), 100.0f);
    Run(4.0);
    EXPECT_NEAR(panel.XPslider->Value(), 400.0f, 0.1f);
}

}  // namespace
}  // namespace kv
