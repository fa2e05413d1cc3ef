/*
 * Builds the older Pipit both as a garage car and as a race car, and checks that tuning, styling,
 * prices and bots agree with the value ranges in its settings. Each test starts from a fresh
 * garage car. Tuning goes in through calls such as FastLevelUp and comes out as ratings, wheel
 * positions or a snapshot. ChooseCar leaves that snapshot in the session, from where the race car
 * is configured, so it has to run before Configure.
 */
#include "content/cars/legacy/older_cars.h"
#include "engine/storage/prefs.h"
#include "playtest/test_car.h"
#include "race/legacy/car_game_manager.h"
#include "support/hub_test.h"
#include "vehicles/legacy/vehicle.h"
#include "vehicles/vehicle_settings.h"

namespace kv {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

class OlderGarageCarTest : public HubTest {
protected:
    static Object& Build(const Builder& build) { return Object::Instantiate("Car", nullptr, build); }

    // Reads the wheel set chosen by currentId, so that id must be a valid index and its mesh must
    // have a child for each wheel asked for. Wheel 0 lies at negative x, wheels 1 and 3 at
    // positive x.
    float WheelX(int wheel) const {
        return car.Wheels.AwalibleDetails[car.Wheels.currentId].DetailsMesh->Children()[wheel]->Position().x;
    }
    float BodyHeight() const { return car.mb->Owner().LocalPosition().y; }

    Vehicle& car = Build([](Object& made) { BuildOlderGarageCar(made, OldVehicleName::Pipit); }).Get<Vehicle>();
    // Bound through car, so it has to stay declared after it.
    const VehicleSettings& ranges = car.Settings();
};

TEST_F(OlderGarageCarTest, APreviewShowsRatingsAndStanceButChangesNoStep) {
    car.mb->MaxSuspensions = 0.5f;
    car.mb->MinSuspensions = 0.2f;
    const float stock = car.AccelerationRating;
    const Vehicle::Ratings half = car.GetPreviewForTuning(2);
    // Halfway from 0.5 down to 0.2: 0.5 - 0.3 / 2 = 0.35. The body sinks as tuning rises.
    EXPECT_FLOAT_EQ(BodyHeight(), 0.35f);
    EXPECT_GT(half[0], stock);
    EXPECT_EQ(car.GetPreviewForTuning(3)[0], car.GetMaxAccelerationRating());
    // The preview of 3 on the line before moved the wheels to the far end of their range, so this
    // check depends on that call having run last.
    EXPECT_NEAR(WheelX(0), -ranges.WheelsBase.y, 1e-4f);
    EXPECT_NEAR(WheelX(3), ranges.WheelsBase.y, 1e-4f);
    EXPECT_GT(car.GetPreviewForTuning(car.Brakes, 6)[1], car.ControlRating);

    // Nine groups of six steps make 54. The previews above moved the model but installed nothing.
    EXPECT_EQ(car.GetTuningProgress(), "0/54");
    EXPECT_EQ(car.AccelerationRating, stock);
    car.ResetToCurrentWheels();
    EXPECT_EQ(BodyHeight(), 0.5f);
    EXPECT_NEAR(WheelX(3), ranges.WheelsBase.x, 1e-4f);
}

TEST_F(OlderGarageCarTest, ItsSnapshotConfiguresARaceCar) {
    car.FastLevelUp(6, /*apply=*/true, /*install=*/true);
    car.Spoilers.currentId = 1;
    car.Wheels.currentId = 2;
    // Argument 0 gives the untuned engine value although six steps are installed, while
    // GetTunningData reports the installed ones.
    EXPECT_EQ(car.GetCarConfiguration(0).GetCarEnginePower(), ranges.Engine.x);
    EXPECT_THAT(car.GetTunningData(), Each(6));
    car.ChooseCar();

    auto& racer = Build([](Object& made) { BuildOlderRaceCar(made, OldVehicleName::Pipit); }).Get<CarGameManager>();
    racer.Configure(Session().carSettings->GetStylingItems(), Session().carSettings->GetTunning());
    const Kivo_CarControllerV3& controller = *racer.carController;
    const Kivo_WheelCollider& wheel = *controller.FrontLeftWheelCollider;
    EXPECT_THAT(racer.StylingItems, ElementsAre(0, 0, 0, 1, 2));
    // At six of six steps each value must equal the far end (y) of its range. The front left wheel
    // sits at negative x, hence the minus sign.
    const std::pair<float, Vec2> values[] = {
        {controller.rigid->Mass(), ranges.Mass},
        {controller.engineTorque, ranges.Engine},
        {controller.maxspeed, ranges.Supercharger},
        {controller.brakeTorque, ranges.Brakes},
        {controller.gearShiftingDelay, ranges.Transmission},
        {controller.orgSteerAngle, ranges.WheelsAngle},
        {controller.highspeedsteerAngle, ranges.WheelsAngleMin},
        {controller.highspeedsteerAngleAtspeed, ranges.WheelsAngleMinSpeed},
        {-wheel.Owner().LocalPosition().x, ranges.WheelsBase},
        {wheel.wheelCollider().suspensionSpring.spring, ranges.SuspensionStrength},
        {wheel.wheelCollider().suspensionSpring.damper, ranges.SuspensionDamp},
        {wheel.wheelCollider().suspensionSpring.targetPosition, ranges.SuspensionLength},
    };
    // The tolerance grows with the value: a far end of 1200 allows 0.12. It needs far ends above
    // zero.
    for (const auto& [value, range] : values) EXPECT_NEAR(value, range.y, range.y * 1e-4f);
}

TEST_F(OlderGarageCarTest, TheOlderVersionsRecordIsAppliedOnce) {
    auto setup = VehicleUtility::CarSetup::Stock(OldVehicleName::Pipit);
    setup.doHaveVehicle = true;
    setup.TunningProgress = setup.TunningMaxSteps = std::vector<int>(9, 3);
    setup.ChooseVariant(Enums::StylingPart::Hood, 1);
    // No wheel set has this number. WheelX below indexes by the current id, so the car must not
    // take 99 over.
    setup.ChooseVariant(Enums::StylingPart::Wheels, 99);
    Prefs::SetString("Pipit", ToJson(setup));
    car.OldConfig();
    Frames(2);
    EXPECT_FALSE(Prefs::Has("Pipit"));
    EXPECT_EQ(car.GetFastTuningIteration(/*current=*/false), 3);
    EXPECT_TRUE(car.Hoods.AwalibleDetails[1].DetailsMesh->IsActive());
    // Three of six steps put the wheel midway between the two ends.
    EXPECT_NEAR(WheelX(1), (ranges.WheelsBase.x + ranges.WheelsBase.y) / 2.0f, 1e-4f);
}

TEST_F(OlderGarageCarTest, PricesFollowItsClassAndPrice) {
    car.CarType = Enums::oldCarClass::L;
    car.Price = 10000;
    // Prices are worked out from class and price at this call, so both must be set first. For
    // 10000 the bodies then cost 33 to 50 percent and the wheels 10 to 25 percent.
    VehicleUtility::SetupPrices(car);
    for (const auto* group : car.tunings) EXPECT_THAT(group->PowerUpPrice, AnyOf(2000, 3000, 3500));
    EXPECT_EQ(car.Bodies.priceRange, Vec2(3300.0f, 5000.0f));
    EXPECT_EQ(car.Wheels.priceRange, Vec2(1000.0f, 2500.0f));
}

TEST_F(OlderGarageCarTest, ABotHasItsTuningAndAnyOfItsVariants) {
    car.FastLevelUp(6, /*apply=*/true, /*install=*/true);
    std::vector<int> drawn(car.Wheels.AwalibleDetails.size());
    // The at() call throws on a variant number beyond the list, so a bad draw fails the test
    // instead of writing out of bounds.
    for (int i = 0; i < 200; ++i) ++drawn.at(car.GetRandomBot(0).GetStylingItems()[CarSettings::kWheels]);
    EXPECT_THAT(drawn, Each(testing::Gt(0)));
    EXPECT_FLOAT_EQ(car.GetRandomBot(0).GetCarEnginePower(), ranges.Engine.y);
}

}  // namespace
}  // namespace kv
