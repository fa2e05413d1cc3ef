/*
 * Checks the balance tables the game ships with, and the sums and lookups built on them. Some
 * tests read the real tables and hold them to rules between prices, prizes and boxes, so editing
 * the data can break them without any change of code. Others fill in small tables by hand, where
 * each factor of a result can be recognised. The table check itself is tested too, by spoiling
 * copies one mistake at a time.
 */
#include "data/balance/balance_manager.h"
#include "data/balance/balance_tables.h"
#include "data/car_catalogue.h"
#include "data/inventory/player_detail.h"
#include "engine/base/strings.h"
#include "support/engine_test.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using namespace Enums;
using testing::ElementsAre;
using testing::HasSubstr;

using BalanceTest = EngineTest;

TEST_F(BalanceTest, ShippedTablesAreCompleteAndAgree) {
    const BalanceTables tables = BalanceTables::Read();
    EXPECT_THAT(tables.FindProblems(AllLevels::Shared()), testing::IsEmpty());
    // 540 is 6 kinds of detail × 6 classes × 5 grades × 3 setups, so a new kind, class, grade or
    // setup changes this count.
    EXPECT_EQ(tables.details.data.size(), 540u);
    EXPECT_EQ(tables.vehicles.data.size(), 42u);
    for (const auto model : EnumValues<AwalibleVehicles>()) EXPECT_EQ(CarCatalogue::Find(model).model, model);

    int seasons = 0;
    for (const auto& chapter : tables.career.careerChapters) seasons += Count(chapter.GetSeasons());
    EXPECT_EQ(seasons, 54);
}

TEST_F(BalanceTest, TheCheckNamesEachKindOfMistake) {
    using Tables = BalanceTables;
    // Returns a reference into the tables it is given, so the changes below land in that copy.
    // Being static, it needs no capture, which lets the lambdas that use it convert to plain
    // function pointers.
    static const auto mission = [](Tables & t) -> auto& {
        return t.career.careerChapters[0].driftSeasons[0].missions[0];
    };
    // Each row pairs a piece of the expected report with the change that provokes it. Rows that
    // drop the last record rely on the order of the table: the last detail is the one named in the
    // report.
    const std::pair<const char*, void (*)(Tables&)> mistakes[] = {
        {"lacks \"Wheel.K6.G5.Drift\"", [](Tables& t) { t.details.data.pop_back(); }},
        {"without chances", [](Tables& t) { t.details.data[0].tuningSteps.clear(); }},
        {"differs from the car catalogue", [](Tables& t) { t.vehicles.data[3].vehicleKlass = Klass::K6; }},
        {"no such track", [](Tables& t) { mission(t).trackID = "Airfield.half"; }},
        {"not harder", [](Tables& t) { std::swap(mission(t).cups1.result, mission(t).cups3.result); }},
        {"not a detail pattern", [](Tables& t) { mission(t).cups3.prize = "Chassis.G3"; }},  // With a Latin C.
        {"timeReset", [](Tables& t) { t.store.details.timeReset = 0; }},
        {"sells for more", [](Tables& t) { t.store.details.detailCards[1].price = 1; }},
        {"comes free", [](Tables& t) { t.price.g1.terminateMultiplyer = 0.1f; }},
        {"an upgrade adds more", [](Tables& t) { t.price.g5.terminateMultiplyer = 50.0f; }},
        {"no such box: \"shop_3\"", [](Tables& t) { t.boxes.data.pop_back(); }},
        {"not an amount", [](Tables& t) { t.boxes.data[0].prizeList[0][0].value.value = "lots"; }},
        {"no such car",
         [](Tables& t) {
             t.everydays.data[0] = {1, ResourceType::vehicle, "Bicycle"};
         }},
    };
    const Tables shipped = Tables::Read();
    for (const auto& [report, spoil] : mistakes) {
        // Each mistake gets a fresh copy, so they do not add up. One change may cause several
        // reports, and it is enough that the expected one is among them.
        Tables tables = shipped;
        spoil(tables);
        EXPECT_THAT(tables.FindProblems(AllLevels::Shared()), testing::Contains(HasSubstr(report)));
    }
}

TEST_F(BalanceTest, NoShopBoxPaysBackItsCrystals) {
    for (const auto& [type, price] : {std::pair{BoxType::shop_1, 10}, {BoxType::shop_2, 20}, {BoxType::shop_3, 50}}) {
        // Adds up the crystals of every entry in every group, whatever its chance. This is at
        // least what one opening can give if a group yields one entry, so staying below the price
        // is a strict bound.
        int most = 0;
        for (const auto& group : BalanceManager::Boxes().Find(type)->prizeList) {
            for (const auto& [item, weight] : group) {
                if (item.resource == ResourceType::crystals) most += *ParseInt(item.value);
            }
        }
        EXPECT_LT(most, price);
    }
}

TEST_F(BalanceTest, TheLeastPrizeOfTheFirstTrackPaysAnyFirstUpgrade) {
    // The lowest target gives the smallest prize, and it must cover the first upgrade of each
    // default detail, or a new player could win and still afford none of some kind.
    const int prize = AllLevels::Shared().levels.front().GetMoneyPrize(GameModes::Time, LevelTargetResults::kEasiest);
    for (const Detail& record : BalanceManager::Details().GetDefaultDetailsForVehicle(Klass::K1, Setup::Race)) {
        EXPECT_LE(BalanceManager::Price().DetailUpgradeCost(PlayerDetail(record)), prize) << record.id;
    }
}

TEST_F(BalanceTest, RatingsRoundEachShareAndAreNotClamped) {
    using enum VehicleRating;
    using Effect = Enums::DriveEffect;
    // Shares are rounded one by one before they are added, and a rating that comes to zero is
    // still listed, as Stability is here.
    EXPECT_EQ(BalanceManager::CalculateRating({{Effect::EnginePower, 500}, {Effect::Grip, 7}, {Effect::SkidHelper, 7}}),
              (VehicleRatings{{Acceleration, 250}, {MaxSpeed, 250}, {Control, 2}, {Stability, 0}}));
    EXPECT_EQ(BalanceManager::CalculateRating({{Effect::GearShift, 5}}).at(Acceleration), 2);
    // Both values fit 50 + 0.45 × rating: 225 + 50 = 275 and 495 + 50 = 545. The second shows that
    // no upper limit is applied.
    EXPECT_EQ(BalanceManager::ConvertRatingToVisible(500), 275);
    EXPECT_EQ(BalanceManager::ConvertRatingToVisible(1100), 545);
}

TEST_F(BalanceTest, PricesMultiplyTypeClassGradeAndSteps) {
    PriceBalance prices;
    // The four numbers are the factors for buying, dismantling, upgrading and installing, in that
    // order. Different values in each column make a mixed-up column show in the result.
    prices.suspension = {10.25f, 20.0f, 30.0f, 40.0f};
    prices.k2 = {1.0f, 2.0f, 3.0f, 4.0f};
    prices.g3 = {1.0f, 5.0f, 7.0f, 9.0f};
    PlayerDetail detail;
    detail.ID = "Suspension.K2.G3.Race";
    // Two installed steps multiply the last three costs by 3, one more than the steps. The sum of
    // 4 × 10.25 has no such factor and gives 41, where rounding each first would give 40.
    detail.installedTuningSteps = 2;

    EXPECT_EQ(prices.DetailTerminateCost(detail), 20 * 2 * 5 * 3);
    EXPECT_EQ(prices.DetailUpgradeCost(detail), 30 * 3 * 7 * 3);
    EXPECT_EQ(prices.DetailInstallCost(detail), 40 * 4 * 9 * 3);
    EXPECT_EQ(prices.DetailsCost(std::vector(4, detail.detailMainInfo())), 41);  // Rounded once, at the end.
}

TEST_F(BalanceTest, LookupsFindByIdAndReportAbsence) {
    const CareerSeasonRecord* season = BalanceManager::Career().FindSeason("Chapter2.DriftSeason1");
    ASSERT_TRUE(season);
    EXPECT_EQ(season->targetSetup, Setup::Drift);
    EXPECT_EQ(season->klass, Klass::K3);
    EXPECT_FALSE(BalanceManager::Career().FindSeason("Chapter9.RaceSeason0"));
    // An empty table still returns a record, with price 0, whereas an unknown season gives a null
    // pointer that callers have to test.
    EXPECT_EQ(VehiclesBalance().FindVehicle(AwalibleVehicles::Okari).Price, 0);

    std::vector<std::string> ids;
    for (const Detail& detail : BalanceManager::Details().GetDefaultDetailsForVehicle(Klass::K2, Setup::Rally)) {
        ids.push_back(detail.id);
    }
    // The chassis IDs begin with the Cyrillic letter U+0421, which looks like a Latin C. Typing
    // the Latin letter would make a different ID that matches no record.
    EXPECT_THAT(ids, ElementsAre("Engine.K2.G1.Rally", "Transmission.K2.G1.Rally", "Suspension.K2.G1.Rally",
                                 "Compressor.K2.G1.Rally", "\u0421hassis.K2.G1.Rally", "Wheel.K2.G1.Rally"));
    // Matching on two parts of the ID leaves 6 classes × 3 setups = 18.
    EXPECT_EQ(BalanceManager::Details().GetDetails({"Wheel", "G5"}).size(), 18u);
}

TEST_F(BalanceTest, RandomizerDrawsByWeight) {
    Randomizer<int> picker({{3, 1}, {4, 0}, {6, -5}, {5, 9}});
    // With true the weight of the existing 5 is replaced, 9 becoming 3. Weights of zero or less
    // count as nothing, so the total is 1 + 3 = 4.
    picker.AddValue(5, 3, true);
    // This lookup goes by position: entry 3 is the value 5, with 3/4. The next one goes by value:
    // 3 has 1/4.
    EXPECT_FLOAT_EQ(picker.GetProbablilityForItem(3), 0.75f);
    EXPECT_FLOAT_EQ(picker.GetProbablilityForValue(3), 0.25f);
    EXPECT_EQ(picker.GetProbablilityForValue(99), 0.0f);

    std::map<int, int> drawn;
    for (const int value : picker.GetValues(4000)) ++drawn[value];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[5], 3000, 120);

    // With false a second entry for 3 is added instead, making five. An empty randomizer returns a
    // default value.
    picker.AddValue(3, 4, false);
    EXPECT_EQ(picker.probableValues.size(), 5u);
    EXPECT_EQ(Randomizer<std::string>().GetValue(), "");
}

}  // namespace
}  // namespace kv
