#include "data/car_catalogue.h"
#include "engine/base/containers.h"
#include "support/engine_test.h"
#include "vehicles/test_car.h"

namespace kv {
namespace {

constexpr std::array kSetups = {Enums::Setup::Race, Enums::Setup::Rally, Enums::Setup::Drift};

/// One car alone on an endless yard.
struct Drive : Simulation {
    Kivo_CarControllerV3& car;

    explicit Drive(const TestCar& which, int fps = 60) : Simulation({.fps = fps}), car(which.Spawn()) {
        AddYard();
        Run(1.0);
    }

    void Hold(float gas, float brake, float steer, float handbrake = 0.0f) {
        car.gasInput = gas;
        car.brakeInput = brake;
        car.steerInput = steer;
        car.handbrakeInput = handbrake;
    }

    bool SpeedUpTo(float speed) {
        Hold(1.0f, 0.0f, 0.0f);
        return RunUntil([&] { return car.speed >= speed; }, 30.0);
    }

    bool Scoring() const { return car.driftingNow && car.speed > 30.0f; }
};

float DistanceIn15Seconds(const TestCar& which) {
    Drive drive(which);
    drive.Hold(1.0f, 0.0f, 0.0f);
    drive.Run(15.0);
    return drive.car.rigid->Position().z;
}

void ForEveryCar(const std::function<void(const TestCar&)>& check) {
    const int models = [] {
        const Simulation engine({});
        return Count(CarCatalogue::All());
    }();
    for (int model = 0; model < models; ++model) {
        for (const Enums::Setup setup : kSetups) {
            SCOPED_TRACE(testing::Message() << "model " << model << ", setup " << static_cast<int>(setup));
            check({.model = model, .setup = setup, .upgraded = model % 2 == 1});
        }
    }
}

TEST(CarFeel, EveryCarLaunchesStraightShiftsStopsAndReverses) {
    ForEveryCar([](const TestCar& which) {
        Drive drive(which);
        const Kivo_CarControllerV3& car = drive.car;
        ASSERT_TRUE(drive.SpeedUpTo(120.0f));
        EXPECT_GE(car.currentGear, 1);
        EXPECT_NEAR(car.rigid->Position().x, 0.0f, 0.1f);

        drive.Hold(0.0f, 1.0f, 0.0f);
        ASSERT_TRUE(drive.RunUntil([&] { return car.ForwardSpeed() < -5.0f; }, 15.0));
        EXPECT_EQ(car.direction, -1);
        EXPECT_NEAR(car.rigid->Position().x, 0.0f, 0.5f);
        EXPECT_TRUE(drive.SpeedUpTo(60.0f) && car.ForwardSpeed() > 0.0f);
    });
}

TEST(CarFeel, NoCarTipsAtFullLockAndRaceCarsGrip) {
    ForEveryCar([](const TestCar& which) {
        Drive drive(which);
        ASSERT_TRUE(drive.SpeedUpTo(115.0f));
        drive.Hold(1.0f, 0.0f, 1.0f);
        const float widestSlip = which.setup == Enums::Setup::Race ? 20.0f : 70.0f;
        EXPECT_FALSE(drive.RunUntil([&] { return !(SlipAngle(drive.car) < widestSlip); }, 4.0));
        drive.Hold(0.0f, 0.0f, -1.0f, 1.0f);
        EXPECT_FALSE(drive.RunUntil([&] { return !(Angle(drive.car.Owner().Up(), kUp) < 12.0f); }, 3.0));
    });
}

TEST(CarFeel, HigherClassesAndUpgradesAreFaster) {
    constexpr int kModelsPerClass = 7;
    for (const Enums::Setup setup : kSetups) {
        float classBelow = 0.0f;
        for (int first = 0; first < 6 * kModelsPerClass; first += kModelsPerClass) {
            SCOPED_TRACE(testing::Message() << "model " << first << ", setup " << static_cast<int>(setup));
            const float stock = DistanceIn15Seconds({first, setup});
            EXPECT_GT(stock, classBelow);
            EXPECT_GT(DistanceIn15Seconds({first, setup, /*upgraded=*/true}), stock);
            classBelow = DistanceIn15Seconds({first + kModelsPerClass - 1, setup});
        }
    }
}

TEST(CarFeel, AStarterDriftCarHoldsASlideOnKeysAndStraightensWhenReleased) {
    for (int model = 0; model < CarCatalogue::kStarterCount; ++model) {
        for (const auto& [steer, flick] : {std::pair(1.0f, false), std::pair(-1.0f, false), std::pair(1.0f, true)}) {
            SCOPED_TRACE(testing::Message() << "model " << model << ", steer " << steer << ", flick " << flick);
            Drive drive({model, Enums::Setup::Drift});
            ASSERT_TRUE(drive.SpeedUpTo(75.0f));
            drive.Hold(flick ? 0.0f : 1.0f, 0.0f, steer, flick ? 1.0f : 0.0f);
            ASSERT_TRUE(drive.RunUntil([&] { return drive.Scoring(); }, 1.0));
            drive.Hold(1.0f, 0.0f, steer);
            EXPECT_FALSE(drive.RunUntil([&] { return !drive.Scoring(); }, 5.0));

            drive.Hold(0.0f, 0.0f, 0.0f);
            drive.Run(1.5);
            EXPECT_LT(SlipAngle(drive.car), 2.0f);
            EXPECT_GT(drive.car.speed, 30.0f);
        }
    }
}

TEST(CarFeel, TheSameInputsGiveTheSameRunAtAnyFrameRate) {
    for (const Enums::Setup setup : kSetups) {
        const auto endOfRun = [setup](int fps) {
            Drive drive({0, setup}, fps);
            drive.Hold(1.0f, 0.0f, 0.0f);
            drive.Run(8.0);
            drive.Hold(1.0f, 0.0f, 0.4f);
            drive.Run(4.0);
            return drive.car.rigid->Position();
        };
        const Vec3 usual = endOfRun(60);
        EXPECT_EQ(endOfRun(60), usual);
        for (const int fps : {30, 144}) EXPECT_LT(glm::distance(endOfRun(fps), usual), 0.01f * glm::length(usual));
    }
}

}  // namespace
}  // namespace kv
