/*
 * Runs the balance generators and checks the tables they produce. A typical test points a tool at
 * a file in its own temporary folder, generates, and then reads the file back through Written or
 * looks at the returned table. The career tool takes two steps, Generate and then Make, before its
 * file is read.
 */
#include <set>

#include "data/balance/balance_manager.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "tools/balance/box_balance_tool.h"
#include "tools/balance/career_balance_tool.h"
#include "tools/balance/details_balance_tool.h"
#include "tools/balance/vehicles_balance_tool.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using testing::ElementsAre;

class BalanceToolsTest : public EngineTest {
protected:
    /// Three road tracks and three off-road ones, with times from 120 to 60 s and drift scores from 1000 to 8100.
    static AllLevels SixTracks() {
        AllLevels tracks;
        for (const std::string id : {"road1", "road2", "road3", "dirt1", "dirt2", "dirt3"}) {
            LevelTargetResults& track = tracks.levels.emplace_back();
            track.levelID = id;
            track.LevelHasOffroad = id.starts_with("dirt");
            // Five targets per mode: the first and last are filled in, and the middle three are
            // left empty.
            track.Targets = {{GameModes::Time, {{120}, {}, {}, {}, {60}}},
                             {GameModes::Drift, {{1000}, {}, {}, {}, {8100}}}};
        }
        return tracks;
    }

    static std::array<float, 3> Targets(const CareerSeasonMission& mission) {
        return {mission.cups1.result, mission.cups2.result, mission.cups3.result};
    }

    template <class Table>
    Table Written() const {
        return FromJson<Table>(Files::Read(file).value_or(""));
    }

    TempFolder folder;
    // Built from folder, which must therefore stay declared above it.
    std::filesystem::path file = folder.Path() / "table.json";
};

TEST_F(BalanceToolsTest, CareerSeasonsTakeThreeDifferentTracksAndGetHarderByTheCup) {
    const AllLevels tracks = SixTracks();
    CareerBalanceTool tool;
    tool.json = file;
    // Held by pointer, so the track list has to outlive the tool's calls.
    tool.allLevels = &tracks;
    tool.Generate();
    tool.Make();
    const auto career = Written<CareerBalance>();

    const CareerSeasonRecord& season = career.careerChapters.at(2).rallySeasons.at(1);
    EXPECT_EQ(season.seasonID, "Chapter2.RallySeason1");
    EXPECT_EQ(season.nameTerm, "R3020");
    EXPECT_EQ(season.requiredCupsToUnlock, 63);
    EXPECT_EQ(season.missions.at(2).missionID, "Chapter2.RallySeason1.M2");
    std::set<std::string> used;
    for (const CareerSeasonMission& mission : season.missions) used.insert(mission.trackID);
    // A set drops repeats, so three names here mean three different tracks, and the dirt prefix
    // shows that they are the off-road ones.
    EXPECT_THAT(used, ElementsAre("dirt1", "dirt2", "dirt3"));

    // Harder means a shorter time but a higher drift score, so the first row falls and the second
    // climbs.
    EXPECT_THAT(Targets(career.careerChapters[0].raceSeasons[0].missions[0]), ElementsAre(123, 119, 115));
    EXPECT_THAT(Targets(career.careerChapters[0].driftSeasons[0].missions[0]), ElementsAre(975, 1100, 1230));
}

TEST_F(BalanceToolsTest, FailuresAreReported) {
    AllLevels tracks = SixTracks();
    // Drops dirt3, which leaves two off-road tracks where a rally season takes three different
    // ones.
    tracks.levels.pop_back();
    CareerBalanceTool tool;
    tool.allLevels = &tracks;
    EXPECT_THROW(tool.Generate(), std::runtime_error);

    // With a plain file standing where a folder is needed, the path below it can't be written.
    ASSERT_TRUE(Files::Replace(file, "a file, not a folder"));
    tool.json = file / "career.json";
    EXPECT_THROW(tool.Make(), std::runtime_error);
}

TEST_F(BalanceToolsTest, DetailsClimbTheRatingScaleAndMatchTheShippedTable) {
    DetailsBalanceTool tool;
    tool.json = file;
    const DetailsBalance table = tool.Generate();
    EXPECT_EQ(table.Find("Transmission.K1.G1.Race")->detailEffects[0].valueRange, (MinMaxValue{8, 25}));
    EXPECT_EQ(table.Find("Engine.K6.G5.Drift")->detailEffects[0].valueRange, (MinMaxValue{679, 691}));
    EXPECT_EQ(ToJson(table.Find("Wheel.K2.G1.Rally")->tuningSteps),
              R"([{"value":2,"weight":3},{"value":3,"weight":1}])");
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print two whole tables.
    EXPECT_TRUE(Files::Read(file) == Assets::ReadText(BalanceManager::AssetName("Details")));
}

TEST_F(BalanceToolsTest, CarsGetStrongerByPositionAndDearerByClass) {
    VehiclesBalanceTool tool;
    tool.json = file;
    tool.catalogueJson = folder.Path() / "cars.json";
    tool.allVehicles = CarCatalogue::All();
    // A value the tool has to replace: the catalogue it writes is checked below for 0.75, not 0.1.
    tool.allVehicles[0].stockCarColor.glossy = 0.1f;
    tool.Generate();

    const std::vector<VehicleData> cars = Written<VehiclesBalance>().data;
    ASSERT_EQ(cars.size(), 42u);
    // Price does not simply follow position: the tenth car costs 29000 and the eleventh 20000. The
    // inner parentheses keep the macro from splitting the braces at their commas.
    EXPECT_THAT((std::array{cars[0].Price, cars[9].Price, cars[10].Price, cars[41].Price}),
                ElementsAre(10000, 29000, 20000, 157500));
    EXPECT_NEAR(cars[0].defaultDriveEffects.at(Enums::DriveEffect::Mass), 1000, 4);
    EXPECT_NEAR(cars[21].defaultDriveEffects.at(Enums::DriveEffect::Mass), 1247, 4);
    EXPECT_EQ(FromJson<std::vector<CarModel>>(*Files::Read(tool.catalogueJson))[0].stockCarColor.glossy, 0.75f);
}

TEST_F(BalanceToolsTest, TheSampleBoxShowsTheFormOfPrizeGroups) {
    BoxBalanceTool tool;
    tool.json = file;
    tool.Generate();
    EXPECT_EQ(ToJson(Written<BoxesBalance>().Find(Enums::BoxType::daily_1)->prizeList.at(1), {.enums = EnumForm::Name}),
              R"([{"value":{"resource":"detail","value":"Engine.K1"},"weight":2}])");
}

}  // namespace
}  // namespace kv
