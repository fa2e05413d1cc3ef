/*
 * Checks the targets, cash and XP that the race info works out from the session and a track's
 * target rows. The fixture supplies a small track with known numbers; Prepare writes the session
 * and then has the hub's single RaceInfo rebuild itself. Each test reads the table by place, where
 * 0 is the win, so a reference taken earlier shows the newest race.
 */
#include "race/race_info.h"

#include "data/balance/career_balance.h"
#include "progression/championship_catalogue.h"
#include "support/hub_test.h"

namespace kv {
namespace {

using ModeType = GameSessionSettings::ModeType;
using testing::ElementsAre;

class RaceInfoTest : public HubTest {
protected:
    RaceInfoTest() {
        // A row is target, XP and cash, from the easiest to the hardest; the points rows leave
        // both prizes at zero.
        const std::vector<LevelTargetResults::TargetResult> times{
            {60, 10, 100}, {55, 20, 200}, {50, 30, 300}, {45, 40, 400}, {40, 50, 500}};
        const std::vector<LevelTargetResults::TargetResult> points{{500}, {1000}, {1500}, {2000}, {2500.5f}};
        track.Targets = {{GameModes::Time, times}, {GameModes::Duel, times}, {GameModes::Gymkhana, points}};
    }

    RaceInfo& Prepare(ModeType kind, GameModes mode) {
        // The session has to be written first, because UpdateResults reads the race from it.
        Session().SetRace(kind, mode, track, LevelTargetResults::kHardest);
        Hub().RaceInfo->UpdateResults();
        return *Hub().RaceInfo;
    }

    static std::vector<int> CashByPlace(const RaceInfo& info) {
        // Place 3 is behind the last paid one and is asked for to see that it gives 0.
        return {info.GetMoneyPrize(0), info.GetMoneyPrize(1), info.GetMoneyPrize(2), info.GetMoneyPrize(3)};
    }

    LevelTargetResults track;
};

TEST_F(RaceInfoTest, AnOrdinaryRaceHasThreePlacesAndADuelOne) {
    RaceInfo& info = Prepare(ModeType::Sandbox, GameModes::Time);
    const std::vector<float>& targets = info.GetRaceResults();
    // Of the five rows the hardest, the middle and the easiest make the three places: 40, 50 and
    // 60, with their prizes of 500, 300 and 100.
    EXPECT_THAT(targets, ElementsAre(40, 50, 60));
    EXPECT_THAT(CashByPlace(info), ElementsAre(500, 300, 100, 0));
    EXPECT_EQ(info.GetXpPrize(1), 30);
    EXPECT_EQ(info.GetTextForResult(2), "01:00");
    EXPECT_EQ(info.GetTextForMoneyPrize(0), "500");

    Prepare(ModeType::Sandbox, GameModes::Duel);
    // `targets` refers to the vector inside the info, so it shows the duel now. A duel has no time
    // to beat and pays the hardest row's 500.
    EXPECT_THAT(targets, ElementsAre(0));
    EXPECT_THAT(info.GetRaceMoneyPrizes(), ElementsAre(500));
    EXPECT_EQ(info.GetTextForResult(0), "# 1");
    EXPECT_EQ(info.GetPlayerResult(31.0f, 1), "# 2");
}

TEST_F(RaceInfoTest, AChampionshipStageHasTheOneTargetOfItsDifficulty) {
    Session().championship = std::make_shared<ChampionshipStages>();
    Session().championship->ChampionshipRaces = {{.difficulty = 0}, {.difficulty = 3}};
    Session().ChampionshipStageId = 1;
    const RaceInfo& info = Prepare(ModeType::Career, GameModes::Time);

    // Stage 1 has difficulty 3, which picks the row at index 3: 45 seconds and 400 in cash.
    EXPECT_THAT(info.GetRaceResults(), ElementsAre(45));
    EXPECT_THAT(CashByPlace(info), ElementsAre(400, 0, 100, 0));
    EXPECT_EQ(info.GetTextForResult(2), "00:45");
    EXPECT_EQ(info.GetCareerTopResult(), "00:45");
}

TEST_F(RaceInfoTest, TheFirstRowShowsWhatAWinPays) {
    Session().championship = std::make_shared<ChampionshipStages>();
    Session().championship->ChampionshipRaces = {{.difficulty = 1}};
    Hub().dailyEventData.currentRace->targetResult = 52.0f;
    for (const ModeType kind : {ModeType::Sandbox, ModeType::Career, ModeType::DailyEvent}) {
        SCOPED_TRACE(EnumName(kind));
        const RaceInfo& info = Prepare(kind, GameModes::Time);
        // The displayed text and the paid amount come from separate calls and must agree for every
        // kind of race.
        EXPECT_EQ(info.GetTextForMoneyPrize(0), std::to_string(info.GetMoneyPrize(0)));
        EXPECT_EQ(info.GetTextForXpPrize(0), std::to_string(info.GetXpPrize(0)));
    }
    const RaceInfo& daily = Prepare(ModeType::DailyEvent, GameModes::Time);
    EXPECT_THAT(daily.GetRaceResults(), ElementsAre(52));
    EXPECT_THAT(CashByPlace(daily), ElementsAre(500, 300, 100, 0)) << "a daily race pays by place";
}

TEST_F(RaceInfoTest, AMissionShowsItsCupsAndAPrizeThatIsNoNumberIsZero) {
    const CareerSeasonMission mission{.cups3 = {41, "G3.G4.Current"}, .cups2 = {47, "400"}, .cups1 = {53, "many"}};
    // The hub keeps a pointer to this local, so the info is read only while the mission is in
    // scope.
    Hub().currentMission = &mission;
    const RaceInfo& info = Prepare(ModeType::CareerNew, GameModes::Time);

    // The three cups come first in this order, so place 0 is the shortest time, from cups3.
    EXPECT_THAT(info.GetRaceResults(), ElementsAre(41, 47, 53));
    EXPECT_THAT(info.GetRaceMoneyPrizes(), ElementsAre(1, 400, 0));
    EXPECT_THAT(info.GetRaceXpPrizes(), ElementsAre(10, 10, 10));
}

TEST_F(RaceInfoTest, ATrackWithoutTheModeGivesNoPlaceAndNoPrize) {
    for (const ModeType kind : EnumValues<ModeType>()) {
        SCOPED_TRACE(EnumName(kind));
        // A full race comes first, so that targets or prizes left over from it would show up in
        // the empty Drift one.
        Prepare(ModeType::Sandbox, GameModes::Time);
        RaceInfo& info = Prepare(kind, GameModes::Drift);
        std::string target;
        EXPECT_THAT(info.GetRaceResults(), ElementsAre());
        EXPECT_THAT(CashByPlace(info), testing::Each(0));
        EXPECT_EQ(info.GetTextForResult(0) + info.GetTextForXpPrize(0) + info.GetCareerTopResult(), "");
        EXPECT_EQ(info.GetPlayerCurrentResult(9000.0f, target), RaceInfo::kNoPlace);
    }
}

TEST_F(RaceInfoTest, ScoresArePlacedByStrictComparison) {
    RaceInfo& info = Prepare(ModeType::Sandbox, GameModes::Gymkhana);
    // The targets are 2500.5, 1500 and 500. A score of 1501 beats the second but not the first and
    // takes place 1; 501 beats only the last and takes place 2.
    for (const auto& [points, place] : {std::pair{2501.0f, 0}, {1501.0f, 1}, {1500.0f, 3}, {501.0f, 2}, {10.0f, 3}}) {
        float result = 0.0f;
        EXPECT_EQ(info.GetPlayerPosition(0.0f, 0.0f, points, {}, 0, result), place) << points;
        EXPECT_EQ(result, points);
    }
    EXPECT_EQ(info.GetTextForResult(0), "2500.5");
    // A result below zero is shown as zero.
    EXPECT_EQ(info.GetPlayerResult(-3.0f, 3), "0");
}

}  // namespace
}  // namespace kv
