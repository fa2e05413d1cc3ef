/*
 * Follows the player's choice of a race from the mode list, the track tiles or the career seasons
 * to the session settings that the race will start from. Several tests use a bare tap and read
 * those settings at once, before the new scene has to be loaded. Wallet, map records and career
 * cups are set directly, so that locks, prices and thresholds can be tested at their exact limits.
 */
#include "data/balance/balance_manager.h"
#include "data/balance/career_balance.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/panel_tween.h"
#include "progression/seasons/career_season.h"
#include "support/game_test.h"
#include "ui/menus/game_modes.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/legacy/single_game_modes.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using ModeType = GameSessionSettings::ModeType;
using testing::EndsWith;
using testing::HasSubstr;

constexpr std::string_view kTrack = "Map.OnClick";
constexpr std::string_view kSeason = "CareerChapterSeason.Select";

class RaceChoiceTest : public GameTest {
protected:
    static GameSessionSettings& Session() { return Hub().settings; }
    static GarageUI& Router() { return *Scenes::Find<GarageUI>(); }

    void OpenTracks(const std::string& mode) {
        Tap("HomeNew.TabGameModes");
        Tap("GameModes.SelectGameMode(" + mode + ")");
    }

    // Records a result without a race. A later call for the same mission replaces a lower count
    // and does not add to it.
    static void WinCups(const CareerSeasonMission& mission, int cups) {
        Hub().playerDataManager->PlayerCareerData.MissionComplete(mission, cups);
    }
};

TEST_F(RaceChoiceTest, AModeListsItsTracksAndATileStartsItsRace) {
    OpenTracks("Drag");
    EXPECT_EQ(LabelOf(kTrack, 0), "Quarter Mile");
    EXPECT_THAT(LabelOf(kTrack, 1), HasSubstr("Level"));
    // Only two tracks are listed for this mode, so there is no third tile.
    EXPECT_FALSE(Playthrough::FindControl(kTrack, 2));
    Tap("Header.SettingsBackAction");
    Tap("GameModes.SelectGameMode(Duel)");
    EXPECT_TRUE(LooksTidy());
    game->Tap(kTrack);

    const LevelTargetResults& valley = *Hub().AllLevels->Find("Vuzoz_Map.valley");
    EXPECT_EQ(Session().modeType, ModeType::Sandbox);
    EXPECT_EQ(Session().saveName, "Vuzoz_Map.valley[Duel]");
    EXPECT_EQ(Session().targetResult, -1.0f);
    EXPECT_EQ(Session().MoneyPrize, valley.GetMoneyPrize(GameModes::Duel, 4));
    EXPECT_EQ(Session().racersCarSetups.size(), 1u);
    EXPECT_TRUE(game->RunUntil([] { return Scenes::Current() == "Vuzoz_Map"; }, 2.0));
}

TEST_F(RaceChoiceTest, ATrackWithoutARecordIsLockedUntilItIsPaidForOnce) {
    const int price = Hub().AllLevels->Find("Airfield.half")->PriceToPlay;
    // With its record gone, a track has to count as locked instead of failing the lookup.
    Hub().DataManager->Data().maps.clear();
    Hub().Player.PayCrystals(Hub().Player.GetCrystalsCount());
    // One crystal short, so the first attempt ends in the top-up pop-up and unlocks nothing.
    Hub().Player.AddCrystals(price - 1);
    OpenTracks("Drag");
    Tap(kTrack, 1);
    Tap("FastUnlockTrack.PayToUnlock");
    Tap("FastCrystalls.Close");
    EXPECT_FALSE(Hub().DataManager->GetMapData("Airfield.half")->isUnlocked);

    Hub().Player.AddCrystals(1);
    Tap(kTrack, 1);
    game->Tap("FastUnlockTrack.PayToUnlock");
    EXPECT_EQ(Session().saveName, "Airfield.half[Drag]");
    Wait(0.1);

    KillAndRestart();
    // The wallet held exactly the price, so zero means it was paid once, and the unlock was saved
    // along with it.
    EXPECT_EQ(Hub().Player.GetCrystalsCount(), 0);
    OpenTracks("Drag");
    EXPECT_EQ(LabelOf(kTrack, 1), "Half Mile");
}

TEST_F(RaceChoiceTest, QuickRaceFallsBackToAModeThatItsTrackOffers) {
    OpenTracks("Gymkhana");
    Tap("Header.SettingsBackAction");
    // An unknown track must leave the player in the garage.
    Router().LoadTrack("nowhere");
    Wait(1.0);
    EXPECT_EQ(CurrentPhase(), Phase::garage);

    // The short name resolves to a full track name. Gymkhana, chosen above, is not offered there,
    // so the race falls back to Time.
    game->Tap("GameModes.Random(valley)");
    EXPECT_EQ(Session().currentTrack, "Vuzoz_Map.valley");
    EXPECT_EQ(Session().saveName, "Vuzoz_Map.valley[Time]");
    EXPECT_GT(Session().MoneyPrize, 0);
}

TEST_F(RaceChoiceTest, OnlyTheOlderListOffersTrainingAndLeavesTheGameType) {
    Session().gameType = GameSessionSettings::GameType::Career;
    Router().gameModes->SelectGameMode("Free");
    EXPECT_EQ(Session().GameMode, GameModes::Time);

    // Built by hand with just the router and a tween. The main list turned "Free" into Time; this
    // one must keep it and leave the Career type set above untouched.
    auto& list = Object::Create("List").Add<SingleGameModes>();
    list.garageUI = Router();
    list.Animation = list.Owner().Add<PanelTween>();
    list.SelectGameMode("Free");
    EXPECT_EQ(Session().GameMode, GameModes::Free);
    EXPECT_EQ(Session().gameType, GameSessionSettings::GameType::Career);
    EXPECT_EQ(Router().currentScreen, GarageUI::ScreenState::MapSelect);
}

TEST_F(RaceChoiceTest, CupsOpenLaterSeasonsOfTheirOwnKindOnly) {
    const auto& races = BalanceManager::Career().careerChapters.at(0).raceSeasons;
    WinCups(races[0].missions[0], 3);
    WinCups(races[0].missions[1], 3);
    WinCups(races[0].missions[2], 2);
    // The open season gives 3 + 3 + 2 = 8 cups, and the labels must show 8, not 11.
    WinCups(races[1].missions[0], 3);  // In a locked season, where it does not count.
    Tap("HomeNew.TabCareer");
    EXPECT_TRUE(LooksTidy());
    EXPECT_THAT(LabelOf(kSeason, 0), EndsWith(" 8"));
    EXPECT_THAT(LabelOf(kSeason, 1), EndsWith(" 8/9"));
    EXPECT_THAT(LabelOf(kSeason, 2), EndsWith(" 8/18"));
    EXPECT_FALSE(game->CanTap(kSeason, 1));

    // The third mission goes from 2 cups to 3, which makes 9 and opens the next season. The 3 cups
    // already recorded there now count as well, hence 12 of 18 for the one after.
    WinCups(races[0].missions[2], 3);
    Tap("HomeNew.TabHome");
    Tap("HomeNew.TabCareer");
    EXPECT_TRUE(game->CanTap(kSeason, 1));
    EXPECT_THAT(LabelOf(kSeason, 2), EndsWith(" 12/18"));
    // A season of another kind keeps its own count, so race cups leave it at 0.
    EXPECT_THAT(LabelOf(kSeason, 4), EndsWith(" 0/9"));
}

TEST_F(RaceChoiceTest, AMissionShowsItsTargetsDimsThoseReachedAndStartsItsRace) {
    // References into the balance table, not copies: the checks below compare addresses with what
    // the hub points to.
    const CareerSeasonRecord& season = BalanceManager::Career().careerChapters.at(0).driftSeasons.at(0);
    const CareerSeasonMission& mission = season.missions.at(1);
    WinCups(mission, 2);
    Tap("HomeNew.TabCareer");
    Tap(kSeason, 3);
    Tap("CareerSeason.SelectMission(1)");

    EXPECT_TRUE(Shows(std::to_string(static_cast<int>(mission.cups2.result)) + " | +" + mission.cups2.prize));
    std::vector<float> opacities;
    for (const auto& target : Router().careerSeason->targets) opacities.push_back(target->alpha->alpha);
    // Targets run from three cups down to one. With two cups won, the last two are dimmed and the
    // first stays bright; that one is also the result the race asks for.
    EXPECT_THAT(opacities, testing::ElementsAre(1.0f, 0.5f, 0.5f));

    game->Tap("CareerSeason.Play");
    EXPECT_EQ(Hub().currentSeason, &season);
    EXPECT_EQ(Hub().currentMission, &mission);
    EXPECT_EQ(Session().modeType, ModeType::CareerNew);
    EXPECT_EQ(Session().saveName, mission.trackID + "[Drift]");
    EXPECT_EQ(Session().targetResult, mission.cups3.result);
    EXPECT_EQ(Session().XPPrize, Session().currentLevel->GetXPPrize(GameModes::Drift, 0));
}

TEST_F(RaceChoiceTest, ASeasonOfAnotherClassAsksForACarAndEscapeClosesOnlyThePrompt) {
    constexpr int kFirstClubSeason = 9;
    for (const auto& season : BalanceManager::Career().careerChapters.at(0).raceSeasons) {
        // With full cups in the race seasons, the player's car is the only thing left that can
        // hold back the season tapped below.
        for (const auto& mission : season.missions) WinCups(mission, 3);
    }
    Tap("HomeNew.TabCareer");
    Tap(kSeason, kFirstClubSeason);
    EXPECT_TRUE(HasControl("ChooseCareerCarScreen.Buy"));
    EXPECT_TRUE(LooksTidy());

    game->PressKey(Keys::kEscape);
    Wait(1.0);
    EXPECT_FALSE(HasControl("ChooseCareerCarScreen.Buy"));
    // Escape must be used up by the prompt. The season list stays in view behind it, and the same
    // season can be tapped again.
    EXPECT_EQ(Router().currentScreen, GarageUI::ScreenState::Home);

    Tap(kSeason, kFirstClubSeason);
    Tap("ChooseCareerCarScreen.Buy");
    EXPECT_EQ(Router().currentScreen, GarageUI::ScreenState::BuyVehicle);
    EXPECT_FALSE(HasControl(kSeason));
}

}  // namespace
}  // namespace kv
