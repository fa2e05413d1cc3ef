/*
 * Checks how installed details turn into the effects shown to the player and into the raw values
 * used in a race. Both start from the same TunedCar, whose engine has two tuning steps and whose
 * compressor has none. The setup decides how much of the details' sum reaches the raw values, and
 * a previewed detail changes only the result of that one call.
 */
#include "vehicles/player_vehicle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kv {
namespace {

using enum Enums::DriveEffect;

std::shared_ptr<PlayerDetail> DetailOf(std::string id, std::vector<DriveEffect> effects, int steps = 0) {
    auto detail = std::make_shared<PlayerDetail>();
    detail->ID = std::move(id);
    detail->detailEffects = std::move(effects);
    detail->installedTuningSteps = steps;
    return detail;
}

PlayerVehicle TunedCar() {
    PlayerVehicle car;
    car.vehicleData.defaultDriveEffects = {{EnginePower, 300}, {Mass, 1600}};
    car.installedDetails = {DetailOf("Engine.K1.G1.Race", {{EnginePower, 380}}, 2),
                            DetailOf("Compressor.K1.G1.Race", {{EnginePower, 100}, {MaximumSpeed, 200}})};
    return car;
}

TEST(PlayerVehicle, DetailsAddTheirShareOfTheSetupsRangeToTheRawValues) {
    PlayerVehicle car = TunedCar();
    // Without a setup the details add nothing to the raw values.
    EXPECT_EQ(car.GetVehicleDriveForRace(), car.vehicleData.defaultDriveEffects);

    car.setup = Enums::Setup::Race;
    // The details give 380 + 2 * 10 + 100 = 500 engine power, which Race turns into 875 and Drift
    // into 925.
    EXPECT_EQ(car.GetVehicleDriveForRace(),
              (DriveEffects{{EnginePower, 300 + 875}, {Mass, 1600}, {MaximumSpeed, 180}}));
    car.setup = Enums::Setup::Drift;
    EXPECT_EQ(car.GetVehicleDriveForRace(), (DriveEffects{{EnginePower, 300 + 925}, {Mass, 1600}, {MaximumSpeed, 50}}));
}

TEST(PlayerVehicle, APreviewedDetailStandsInForTheOneOfItsType) {
    const PlayerVehicle car = TunedCar();
    EXPECT_EQ(car.GetDriveEffects(), (DriveEffects{{EnginePower, 1000}, {Mass, 1200}, {MaximumSpeed, 200}}));
    // Mass counts a fifth and top speed a half: 1000 + 240 + 100 = 1340.
    EXPECT_EQ(car.GetRatingSum(), 1000 + 1200 / 5 + 200 / 2);

    const auto engine = DetailOf("Engine.K1.G2.Race", {{EnginePower, 50}}, 1);
    // The first part of the ID, Engine, decides what is replaced: 500 base, 100 from the
    // compressor and 50 + 10 for one step.
    EXPECT_EQ(car.GetDriveEffects(engine.get()).at(EnginePower), 500 + 100 + 60);
    // The second argument overrides the detail's own single step: 50 + 3 * 10 = 80.
    EXPECT_EQ(car.GetDriveEffects(engine.get(), 3).at(EnginePower), 500 + 100 + 80);
    // No wheel is installed, so there is nothing to stand in for and the effects stay as they
    // were.
    EXPECT_EQ(car.GetDriveEffects(DetailOf("Wheel.K1.G2.Race", {{Grip, 50}}).get()), car.GetDriveEffects());
}

}  // namespace
}  // namespace kv
