/*
 * Checks the tuning, pricing and record rules that older cars share, using a small TunableCar with
 * round numbers instead of a real model. Steps move a value through its range, SetupPrices makes
 * those steps available, and CarSetup carries the state of a car to text, to another car or to a
 * race controller. The last test draws computer opponents from a catalogue built around the limits
 * of a fair match.
 */
#include "vehicles/vehicle_utility.h"

#include <set>

#include "content/cars/chassis.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"
#include "vehicles/all_vehicles.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/physics/kivo_wheel_collider.h"
#include "vehicles/tunable_car.h"

namespace kv::VehicleUtility {
namespace {

using Enums::StylingPart;
using testing::AnyOf;
using testing::ElementsAre;

/// A priced car with three variants of each styling part.
class TestCar final : public TunableCar {
public:
    VehicleSettings settings{.CarName = OldVehicleName::Okari, .CarType = Enums::oldCarClass::S, .Price = 100000};
    std::map<StylingPart, Details> parts;
    int stancesShown = 0;

    TestCar() {
        settings.Engine = {100, 400};
        // Falls from 2000 to 1100, as tuning makes a car lighter. The other ranges set here rise.
        settings.Mass = {2000, 1100};
        settings.WheelsBase = {0.6f, 0.9f};
        settings.SuspensionDamp = {1000, 4000};
        for (const StylingPart part : EnumValues<StylingPart>()) {
            for (int id = 0; id < 3; ++id) {
                parts[part].AwalibleDetails.emplace_back(&Object::Create("Variant"), id, part).Visability(id == 0);
            }
        }
        // Needs the ranges above. Prices must come second, because running SetupMaxMin again takes
        // them away and leaves the groups without steps.
        SetupMaxMin(*this);
        SetupPrices(*this);
    }

    const VehicleSettings& Settings() const override { return settings; }
    Details& Styling(StylingPart part) override { return parts[part]; }
    void ShowInstalledStance() override { ++stancesShown; }

    std::vector<int> Shown(StylingPart part) {
        std::vector<int> ids;
        for (const Detail& variant : parts[part].AwalibleDetails) {
            // Looks at the scene objects rather than at currentId, so two variants shown at once
            // would be noticed.
            if (variant.DetailsMesh->IsActive()) ids.push_back(variant.id);
        }
        return ids;
    }
};

using VehicleUtilityTest = EngineTest;

TEST_F(VehicleUtilityTest, StepsMoveValuesAndRatingsWithinTheirRange) {
    TestCar car;
    // The first flag raises the step reached, the second sets the installed one. Three of six
    // steps give a rating of 0.5.
    car.Mass.LevelUp(3, true, false);
    EXPECT_FLOAT_EQ(car.Mass.rating, 0.5f);
    // Nine is cut to six, the last step, so the value stops at 400.
    car.Engine.LevelUp(9, true, false);
    EXPECT_FLOAT_EQ(car.Engine.GetItem(TunedValue::EnginePower)->GetValue(), 400.0f);
    // 100 + 300 * 3 / 6 = 250. Going back to three keeps six as the highest step reached, which
    // the next check shows at the third place.
    car.Engine.LevelUp(3, true, true);
    EXPECT_FLOAT_EQ(car.Engine.Items[0].GetValue(), 250.0f);
    EXPECT_THAT(car.GetMaxIterationsTunningData(), ElementsAre(3, 0, 6, 0, 0, 0, 0, 0, 0));

    car.ResetTuningTo(1);
    // Only the engine has installed steps, and the reset leaves its three in place.
    EXPECT_EQ(car.GetTuningProgress(), "3/54");
    EXPECT_EQ(car.GetFastTuningIteration(true), 0);
    EXPECT_FALSE(car.CanMakeFastTuning(2));
    car.FastLevelUp(2, true, false);
    EXPECT_TRUE(car.CanMakeFastTuning(2));
    EXPECT_EQ(car.GetFastTuningIteration(true), 2);
    // The weakest group decides: the engine has three installed steps, but others have none.
    EXPECT_EQ(car.GetFastTuningIteration(false), 0);

    SetupMaxMin(car);
    car.Engine.LevelUp(3, true, true);
    EXPECT_EQ(car.Engine.Items[0].GetValue(), 100.0f);  // Not priced, so without steps.
}

TEST_F(VehicleUtilityTest, PricesFollowClassAndCarPrice) {
    TestCar car;
    // 2.5 percent of the car's price of 100000. Wheels cost half as much to paint.
    EXPECT_EQ(car.BodyColor.repaintPrice, 2500);
    EXPECT_EQ(car.WheelsColor.repaintPrice, 1250);
    for (const Tuning* group : car.GetTunings()) EXPECT_THAT(group->PowerUpPrice, AnyOf(4500, 5000));
    EXPECT_EQ(car.parts[StylingPart::Body].priceRange, Vec2(25000, 33300));
    EXPECT_EQ(car.parts[StylingPart::Wheels].priceRange, Vec2(10000, 20000));
    EXPECT_EQ(car.parts[StylingPart::Hood].priceRange, Vec2(10000, 13300));
    EXPECT_EQ(car.parts[StylingPart::Roof].priceRange, Vec2(8000, 15300));
}

TEST_F(VehicleUtilityTest, ASnapshotIsStoredInItsOwnOrderAndComesBack) {
    TestCar car;
    car.Get(true);
    car.parts[StylingPart::Wheels].currentId = 1;
    car.parts[StylingPart::Spoiler].currentId = 2;
    car.parts[StylingPart::Spoiler].AwalibleDetails[2].doHave = true;
    // Reaches step 5 but installs step 4, so that the two lists in the record differ and cannot be
    // mixed up unnoticed.
    car.WheelsBase.LevelUp(5, true, false);
    car.WheelsBase.LevelUp(4, false, true);
    car.BodyColor.currentColor = {kWhite, 0.5f, 0.25f};

    const std::string text = ToJson(CarSetup(car));
    EXPECT_THAT(text,
                testing::StartsWith(R"({"doHaveVehicle":true,"currentItems":[0,0,0,0,1,2,0],)"
                                    R"("TunningProgress":[0,0,0,0,0,0,4,0,0],"TunningMaxSteps":[0,0,0,0,0,0,5,0,0],)"));
    EXPECT_THAT(text,
                testing::EndsWith(R"({"AwalibleDetail":[true,false,true]},{"AwalibleDetail":[true,false,false]}]})"));

    TestCar other;
    // Storing the second car again must give the same text, which proves that nothing is lost
    // either way.
    FromJson<CarSetup>(text).Configurate(other);
    EXPECT_EQ(ToJson(CarSetup(other)), text);
    EXPECT_EQ(other.WheelsBase.installedStep, 4);
    EXPECT_EQ(other.stancesShown, 1);
}

TEST_F(VehicleUtilityTest, ShortAndSenselessRecordsAreHarmless) {
    // Lists may be short and hold numbers out of range. On the car -2 becomes 0, 99 becomes 6 and
    // the missing groups count as 0.
    auto record = FromJson<CarSetup>(R"({"currentItems":[0,-3],"TunningProgress":[-2,99,1],"AllCarDetails":[{}]})");
    TestCar car;
    car.BodyColor.currentColor.col = kWhite;
    record.Configurate(car);
    EXPECT_THAT(car.GetTunningData(), ElementsAre(0, 6, 1, 0, 0, 0, 0, 0, 0));
    // The record has no colour, so the car keeps its own.
    EXPECT_EQ(car.BodyColor.currentColor.col, kWhite);

    Details& bodies = car.parts[StylingPart::Body];
    bodies.Show(2);
    // There is no variant 7, so the one shown before stays. SetCurrentDetail then goes back to the
    // chosen variant 0.
    bodies.Show(7);
    EXPECT_THAT(car.Shown(StylingPart::Body), ElementsAre(2));
    bodies.SetCurrentDetail();
    EXPECT_THAT(car.Shown(StylingPart::Body), ElementsAre(0));

    // Takes the larger step at each place and keeps the record's length, so the fourth number is
    // dropped. The 99 stays, since steps are cut only when applied to a car.
    record.Combine(FromJson<CarSetup>(R"({"TunningProgress":[1,3,4,5]})"));
    EXPECT_THAT(record.TunningProgress, ElementsAre(1, 99, 4));
}

TEST_F(VehicleUtilityTest, ARaceCarGetsTheValuesOfItsSteps) {
    TestCar car;
    Kivo_CarControllerV3& controller = RigChassis(Object::Create("Car"), {});
    CarSetup setup;
    // The third number is the engine: 100 + 300 * 2 / 6 = 200. The fifth sets the damper to 1000 +
    // 3000 * 3 / 6 = 2500, and the seventh takes the wheels to their far end, 0.9.
    setup.TunningProgress = {0, 0, 2, 0, 3, 0, 6, 0, 0};
    setup.ChooseVariant(StylingPart::Hood, 2);
    setup.ConfigurateForRace(car, controller);

    EXPECT_THAT(car.Shown(StylingPart::Hood), ElementsAre(2));
    EXPECT_FLOAT_EQ(controller.engineTorque, 200.0f);
    EXPECT_FLOAT_EQ(controller.rigid->Mass(), 1100.0f);  // A falling range gives its far end at step 0.
    EXPECT_FLOAT_EQ(controller.FrontLeftWheelCollider->Owner().LocalPosition().x, -0.9f);
    EXPECT_FLOAT_EQ(controller.RearRightWheelCollider->Owner().LocalPosition().x, 0.9f);
    EXPECT_FLOAT_EQ(controller.RearRightWheelCollider->wheelCollider().suspensionSpring.damper, 2500.0f);
}

TEST_F(VehicleUtilityTest, AnOpponentIsAMatchForThePlayer) {
    using enum OldVehicleName;
    AllVehicles catalogue;
    const auto add = [&catalogue](OldVehicleName model, Vec2 engine, Vec2 mass) {
        // The last list counts the variants of each part: three hoods but a single roof, which is
        // why the roof drawn is always 0.
        catalogue.allVehicles.push_back({{.CarName = model, .Engine = engine, .Mass = mass}, {}, {1, 1, 3, 1, 1}});
    };
    // Against this car Tansu has 75 more starting engine power and 35 more mass at the far end,
    // and still qualifies. Okari is one beyond the first limit and Regalis one beyond the second.
    add(Pipit, {100, 200}, {1200, 1000});
    add(Tansu, {175, 300}, {1300, 1035});
    add(Okari, {176, 900}, {1300, 1000});
    add(Regalis, {100, 300}, {2000, 1036});
    const CarColor palette[] = {{kWhite}, {kBlack}};

    std::set<OldVehicleName> models;
    std::set<int> hoods;
    // If the draws are even, the chance that 60 of them miss one of three hoods is below one in a
    // billion.
    for (int i = 0; i < 60; ++i) {
        const CarSetup bot = GenerateBotLikePlayer(CarSetup::Stock(Pipit), catalogue, palette);
        models.insert(bot.vehicleName);
        hoods.insert(bot.ChosenVariant(StylingPart::Hood));
        EXPECT_EQ(bot.ChosenVariant(StylingPart::Roof), 0);
        EXPECT_TRUE(bot.carColor.IsSet() && bot.wheelsColor.IsSet());
    }
    EXPECT_THAT(models, ElementsAre(Pipit, Tansu));
    EXPECT_THAT(hoods, ElementsAre(0, 1, 2));
    // A model that is not in the catalogue meets its own kind.
    EXPECT_EQ(GenerateBotLikePlayer(CarSetup::Stock(Skarn), catalogue, palette).vehicleName, Skarn);
}

}  // namespace
}  // namespace kv::VehicleUtility
