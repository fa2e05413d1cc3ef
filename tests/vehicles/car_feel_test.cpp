/*
 * Drives cars from the catalogue with keys, as a player would, and puts bounds on how they behave:
 * speed, straightness, grip, drifting, and the sound of an acceleration. Each run has a TestDrive
 * of its own, which holds the car and its simulation, and the measuring helpers start fresh ones,
 * so two runs differ just in the car, the keys or the frame rate passed in. HoldKeys gives the
 * whole set of keys that are down, so a key left out of the next call is released. Most limits
 * leave a margin, and the frame-rate tests compare with a run at 60 frames a second.
 */
#include "data/car_catalogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/time/time.h"
#include "playtest/bend_by_keys.h"
#include "playtest/test_car.h"
#include "support/engine_test.h"
#include "support/waveform.h"

namespace kv {
namespace {

constexpr std::array kSetups = {Enums::Setup::Race, Enums::Setup::Rally, Enums::Setup::Drift};

// The car starts at the origin and is driven along z without steering, so its z position at the
// end is the distance covered.
float DistanceIn15Seconds(const TestCar& which) {
    TestDrive drive(which);
    HoldKeys({Keys::kUp});
    drive.Run(15.0);
    return drive.car.rigid->Position().z;
}

/// How many times steeper than both its neighbours the most abrupt twentieth of a second is.
float SharpestClick(const Waveform& sound) {
    constexpr int kSlice = kSampleRate / 20;
    std::vector<float> steps;
    for (auto from = sound.samples.begin(); sound.samples.end() - from > kSlice; from += kSlice) {
        // Takes one sample more than the slice, so the step from one slice to the next is measured
        // too. The loop's strict comparison guarantees that this extra sample exists.
        steps.push_back(Waveform{{from, from + kSlice + 1}}.LargestStep());
    }
    float sharpest = 0.0f;
    for (int i = 1; i + 1 < Count(steps); ++i) {
        // Dividing by the larger neighbour keeps a sound that swells evenly from counting: steps
        // of 0.1, 0.3 and 0.15 give 0.3 / 0.15 = 2. Between silent slices a silent one gives 0 /
        // 0, and std::max drops that because the NaN is its second argument. The first and last
        // slices lack a neighbour and are not rated.
        sharpest = std::max(sharpest, steps[i] / std::max(steps[i - 1], steps[i + 1]));
    }
    return sharpest;
}

// Runs the check for each model in each setup, with the upgrades on for odd models, which covers
// both states without doubling the runs. An ASSERT that fails inside the check returns from that
// call alone, so the remaining cars are still tried.
void ForEveryCar(const std::function<void(const TestCar&)>& check) {
    // Counted inside a lambda so that this simulation is gone before the check starts one of its
    // own.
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
        TestDrive drive(which);
        const Kivo_CarControllerV3& car = drive.car;
        ASSERT_TRUE(drive.SpeedUpTo(110.0f));
        EXPECT_GE(car.currentGear, 1);
        // No steering is given, so sideways travel is the car pulling to one side under power. The
        // limit widens to 0.5 m after braking and reversing.
        EXPECT_NEAR(car.rigid->Position().x, 0.0f, 0.1f);

        // The same key first brakes and then reverses, so this passes through a standstill to 5
        // backwards.
        HoldKeys({Keys::kDown});
        ASSERT_TRUE(drive.RunUntil([&] { return car.ForwardSpeed() < -5.0f; }, 15.0));
        EXPECT_EQ(car.direction, -1);
        EXPECT_NEAR(car.rigid->Position().x, 0.0f, 0.5f);
        // Goes from reverse back to forwards. The sign of ForwardSpeed confirms that the 60 was
        // not reached backwards.
        EXPECT_TRUE(drive.SpeedUpTo(60.0f) && car.ForwardSpeed() > 0.0f);
    });
}

TEST(CarFeel, NoCarTipsAtFullLockAndRaceCarsGrip) {
    ForEveryCar([](const TestCar& which) {
        TestDrive drive(which);
        ASSERT_TRUE(drive.SpeedUpTo(110.0f));
        HoldKeys({Keys::kUp, Keys::kRight});
        const float widestSlip = which.setup == Enums::Setup::Race ? 20.0f : 70.0f;
        // Written as "not below the limit" so that a NaN angle ends the run and fails as well,
        // which a plain "greater than" would let through. False means the bound held for the whole
        // four seconds.
        EXPECT_FALSE(drive.RunUntil([&] { return !(SlipAngle(drive.car) < widestSlip); }, 4.0));
        // Swaps to the opposite lock with the handbrake on while the body is still loaded from the
        // first turn, and bounds the lean at 12 degrees.
        HoldKeys({Keys::kLeft, Keys::kSpace});
        EXPECT_FALSE(drive.RunUntil([&] { return !(Angle(drive.car.Owner().Up(), kUp) < 12.0f); }, 3.0));
    });
}

TEST(CarFeel, HoldingASteeringKeyAtSpeedScrubsARaceOrRallyCarWithoutSpinning) {
    constexpr int kModelsPerClass = 7;
    for (const Enums::Setup setup : {Enums::Setup::Race, Enums::Setup::Rally}) {
        // Takes the first model of each of the six classes: 0, 7, 14 and so on up to 35.
        for (int model = 0; model < 6 * kModelsPerClass; model += kModelsPerClass) {
            for (const bool upgraded : {false, true}) {
                SCOPED_TRACE(testing::Message() << "model " << model << ", setup " << static_cast<int>(setup)
                                                << ", upgraded " << upgraded);
                TestDrive drive({model, setup, upgraded});
                ASSERT_TRUE(drive.SpeedUpTo(120.0f));
                HoldKeys({Keys::kUp, Keys::kRight});
                float meanSlip = 0.0f;
                for (int frame = 0; frame < 3 * 60; ++frame) {
                    drive.Frames(1);
                    // An average over 180 frames, or 3 s at 60 a second. A brief peak is allowed,
                    // while a spin would lift the mean past 15 degrees.
                    meanSlip += SlipAngle(drive.car) / (3 * 60);
                }
                EXPECT_LT(meanSlip, 15.0f);
                EXPECT_GT(meanSlip, 2.0f) << "it still turns";
            }
        }
    }
}

TEST(CarFeel, AShortTapOfASteeringKeyAtSpeedIsASmallCorrectionThatStays) {
    const auto yaw = [](const Kivo_CarControllerV3& car) { return EulerAngles(car.rigid->Rotation()).y; };
    for (const TestCar& which :
         {TestCar{0, Enums::Setup::Race}, TestCar{0, Enums::Setup::Rally, true}, TestCar{35, Enums::Setup::Race, true},
          TestCar{35, Enums::Setup::Rally}, TestCar{0, Enums::Setup::Drift}, TestCar{35, Enums::Setup::Drift, true}}) {
        SCOPED_TRACE(testing::Message() << "model " << which.model << ", setup " << static_cast<int>(which.setup)
                                        << ", upgraded " << which.upgraded);
        TestDrive drive(which);
        ASSERT_TRUE(drive.SpeedUpTo(100.0f));
        const float start = yaw(drive.car);
        HoldKeys({Keys::kUp, Keys::kRight});
        drive.Run(0.2);
        HoldKeys({Keys::kUp});
        drive.Run(0.3);
        // Brings the difference into -180 to 180 so that a heading that crosses the wrap counts
        // correctly: from 359 to 4 is -355, which becomes 5.
        const float soon = std::remainder(yaw(drive.car) - start, 360.0f);
        // Reaches two seconds after the key went up. The heading then may differ by 15% from the
        // early one, so a turn of 4 degrees has to stay between 3.4 and 4.6.
        drive.Run(1.7);
        const float later = std::remainder(yaw(drive.car) - start, 360.0f);
        EXPECT_GT(soon, 2.0f);
        EXPECT_LT(soon, 8.0f);
        // Neither turning on nor swinging back once the key is up.
        EXPECT_NEAR(later, soon, 0.15f * soon);
    }
}

TEST(CarFeel, HalfTheStickSteersHalfTheLock) {
    // The lock may depend on speed, so the wheel is compared with the steerAngle the car has at
    // that moment, once at low and once at high speed.
    for (const float speed : {20.0f, 100.0f}) {
        TestDrive drive({0, Enums::Setup::Race});
        ASSERT_TRUE(drive.SpeedUpTo(speed));
        VirtualInput::FeedAnalogue(VirtualInput::kHorizontal, 0.5f);
        drive.Run(0.5);
        const Kivo_CarControllerV3& car = drive.car;
        EXPECT_NEAR(car.FrontLeftWheelCollider->wheelCollider().steerAngle, 0.5f * car.steerAngle,
                    0.05f * car.steerAngle + 0.1f)
            << speed;
        // The stick is fed through a static call and not through the drive, so it is centred
        // before the next speed is tried.
        VirtualInput::FeedAnalogue(VirtualInput::kHorizontal, 0.0f);
    }
}

TEST(CarFeel, HigherClassesAndUpgradesAreFaster) {
    constexpr int kModelsPerClass = 7;
    for (const Enums::Setup setup : kSetups) {
        // The distance of the last stock model in the class below. Model 7 has to beat model 6,
        // and so on up the classes; for the first class, getting anywhere is enough.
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
        // Two slides started by power and steering, one to each side, and one by the handbrake.
        for (const auto& [steer, flick] :
             {std::pair(Keys::kRight, false), std::pair(Keys::kLeft, false), std::pair(Keys::kRight, true)}) {
            SCOPED_TRACE(testing::Message() << "model " << model << ", steer " << steer << ", flick " << flick);
            TestDrive drive({model, Enums::Setup::Drift});
            ASSERT_TRUE(drive.SpeedUpTo(75.0f));
            // In the flick the handbrake replaces the throttle, and the throttle comes back once
            // the drift has begun to score.
            HoldKeys({flick ? Keys::kSpace : Keys::kUp, steer});
            ASSERT_TRUE(drive.RunUntil([&] { return drive.manager.driftCount > 0.0f; }, 1.2));
            HoldKeys({Keys::kUp, steer});
            // Scoring may not lapse for a single frame in five seconds, and the frame number shows
            // where it did.
            for (int frame = 0; frame < 5 * 60; ++frame) ASSERT_TRUE(drive.ScoresInNextFrame()) << frame;

            HoldKeys({});
            drive.Run(1.5);
            EXPECT_LT(SlipAngle(drive.car), 2.0f);
            EXPECT_GT(drive.car.speed, 30.0f);
        }
    }
}

TEST(CarFeel, TheSameInputsGiveTheSameRunAtAnyFrameRate) {
    for (const Enums::Setup setup : kSetups) {
        // Creates its drive inside the lambda, so nothing carries over from one run to the next.
        const auto endOfRun = [setup](int fps) {
            TestDrive drive({0, setup}, {.fps = fps});
            HoldKeys({Keys::kUp});
            drive.Run(8.0);
            HoldKeys({Keys::kUp, Keys::kRight});
            drive.Run(1.0);
            HoldKeys({Keys::kUp});
            drive.Run(2.0);
            return drive.car.rigid->Position();
        };
        const Vec3 usual = endOfRun(60);
        // At the same frame rate the run has to repeat exactly, which is why this compares without
        // a tolerance. At other rates the end may be off by 1% of the distance from the origin, so
        // 2.5 m after 250 m.
        EXPECT_EQ(endOfRun(60), usual);
        for (const int fps : {30, 144}) EXPECT_LT(glm::distance(endOfRun(fps), usual), 0.01f * glm::length(usual));
    }
}

struct KeyedSlide {
    float longestScoring = 0.0f;  ///< s.
    float points = 0.0f;
    float widestSlip = 0.0f;  ///< Degrees.
    float entry = 0.0f;       ///< km/h.
    float slowest = 0.0f;     ///< From the flick on.
};

/// Throttle up to speed, a flick of the handbrake with the steering in, then the steering held with a moment of the
/// other key, all by the clock and with the throttle down throughout.
KeyedSlide SlideByKeys(const TestCar& which, int fps) {
    TestDrive drive(which, {.fps = fps});
    HoldKeys({Keys::kUp});
    drive.Run(3.0);
    // The slowest speed starts out as the entry speed, so it can only fall from there, and
    // comparing the two shows whether the car lost speed.
    KeyedSlide slide{.entry = drive.car.speed, .slowest = drive.car.speed};
    HoldKeys({Keys::kUp, Keys::kRight, Keys::kSpace});
    drive.Run(0.2);
    float run = 0.0f;
    for (int frame = 0; frame < 7 * fps; ++frame) {
        // The other key is down for a fifth of a second from the sixth second on. At 60 frames a
        // second that is frames 360 to 371. Counting in frames of the given rate keeps the moment
        // the same on the clock.
        const bool counter = frame >= 6 * fps && frame < 6 * fps + fps / 5;
        HoldKeys({Keys::kUp, counter ? Keys::kLeft : Keys::kRight});
        const float before = drive.manager.driftCount;
        drive.Frames(1);
        // The time grows just while the count does, and one frame without points sets it back to
        // zero, so the result is the longest unbroken stretch and not a sum.
        run = drive.manager.driftCount > before ? run + Time::Delta() : 0.0f;
        slide.longestScoring = std::max(slide.longestScoring, run);
        slide.widestSlip = std::max(slide.widestSlip, SlipAngle(drive.car));
        slide.slowest = std::min(slide.slowest, drive.car.speed);
    }
    slide.points = drive.manager.driftCount;
    return slide;
}

TEST(CarFeel, ASlideByKeysRunsAlikeAtAnyFrameRateAndARaceCarScrubsUnderTheSameKeys) {
    constexpr int kStroud = 1;
    const KeyedSlide usual = SlideByKeys({kStroud, Enums::Setup::Drift}, 60);
    EXPECT_GE(usual.longestScoring, 5.0f);
    for (const int fps : {30, 144}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        const KeyedSlide slide = SlideByKeys({kStroud, Enums::Setup::Drift}, fps);
        EXPECT_NEAR(slide.longestScoring, usual.longestScoring, 0.1f * usual.longestScoring);
        EXPECT_NEAR(slide.points, usual.points, 0.1f * usual.points);
    }
    const KeyedSlide scrub = SlideByKeys({0, Enums::Setup::Race}, 60);
    // Under the same keys a race car has to stay short of sliding sideways and lose speed, not
    // turn the flick into a drift.
    EXPECT_LT(scrub.widestSlip, 90.0f);
    EXPECT_LT(scrub.slowest, scrub.entry);
}

/// The fastest yaw the other way (rad/s) when a slide held by keys takes a short stab of the other key.
float YawAgainstACounterSteer(int fps, float counter) {
    TestDrive drive({1, Enums::Setup::Drift}, {.fps = fps});
    HoldKeys({Keys::kUp});
    drive.Run(3.0);
    HoldKeys({Keys::kUp, Keys::kRight, Keys::kSpace});
    drive.Run(0.2);
    HoldKeys({Keys::kUp, Keys::kRight});
    drive.Run(3.0);
    EXPECT_GT(SlipAngle(drive.car), 15.0f) << "the tail is out before the counter-steer";
    float most = 0.0f;
    for (int frame = 0; frame < 3 * fps; ++frame) {
        // Rounded to whole frames: 0.3 s is 9 frames at 30, 18 at 60 and 43 at 144. Afterwards the
        // first key goes down again.
        const bool countering = frame < RoundToInt(counter * static_cast<float>(fps));
        HoldKeys({Keys::kUp, countering ? Keys::kLeft : Keys::kRight});
        drive.Frames(1);
        // Turning right is positive here, so the sign is flipped to measure a swing to the left.
        // Starting from zero, the result stays at zero if the car does not swing that way.
        most = std::max(most, -drive.car.rigid->AngularVelocity().y);
    }
    return most;
}

TEST(CarFeel, ACounterSteerByKeysCatchesASlideWithoutThrowingItTheOtherWay) {
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        EXPECT_LT(YawAgainstACounterSteer(fps, 0.3f), 0.8f);
    }
}

struct HeldSlide {
    float slip = 0.0f;     ///< Degrees, at the end.
    float yawRate = 0.0f;  ///< rad/s, at the end: how tight the line is.
    float speed = 0.0f;    ///< m/s, at the end.

    /// Of the line (1/m).
    float Curvature() const { return yawRate / speed; }
};

/// A slide taken by a flick of the handbrake from `speed` km/h, then held for two seconds on the throttle and this key,
/// if any.
HeldSlide HoldASlideOn(std::string_view key, float speed = 85.0f) {
    TestDrive drive({1, Enums::Setup::Drift});
    EXPECT_TRUE(drive.SpeedUpTo(speed));
    HoldKeys({Keys::kRight, Keys::kSpace});
    drive.Run(0.2);
    HoldKeys({Keys::kUp, Keys::kRight});
    drive.Run(1.0);
    if (key.empty()) {
        HoldKeys({Keys::kUp});
    } else {
        HoldKeys({Keys::kUp, key});
    }
    // The measured slide has to score in each of the 120 frames, which keeps a car that has
    // already straightened or spun out of the comparison.
    for (int frame = 0; frame < 2 * 60; ++frame) EXPECT_TRUE(drive.ScoresInNextFrame()) << frame;
    EXPECT_TRUE(drive.car.slideHeld);
    return {SlipAngle(drive.car), drive.car.rigid->AngularVelocity().y, glm::length(drive.car.rigid->Velocity())};
}

TEST(CarFeel, AHeldSlideWidensAndTightensIntoTheTurnAndNarrowsAndOpensAgainstItWhileItScores) {
    const HeldSlide into = HoldASlideOn(Keys::kRight);
    const HeldSlide neither = HoldASlideOn("");
    const HeldSlide against = HoldASlideOn(Keys::kLeft);
    // Compares the slides in order, with a margin of 3 degrees and 0.1 rad/s between neighbours,
    // so the keys have to make a difference a player can notice.
    EXPECT_GT(into.slip, neither.slip + 3.0f);
    EXPECT_GT(neither.slip, against.slip + 3.0f);
    EXPECT_GT(into.yawRate, neither.yawRate + 0.1f);
    EXPECT_GT(neither.yawRate, against.yawRate + 0.1f);
    EXPECT_GT(against.yawRate, 0.0f) << "the counter-steer opens the line without throwing the car across";
}

TEST(CarFeel, TheKeyIntoAHeldSlideTakenSlowlyTightensTheLineWithoutSpiralling) {
    // Keys only press or let go: if the key into the slide tightened the line several times over, a player would
    // swing between spiralling in and running wide. The full lock from the travel gives over four times the curvature
    // here.
    const HeldSlide into = HoldASlideOn(Keys::kRight, 55.0f);
    const HeldSlide neither = HoldASlideOn("", 55.0f);
    // Uses curvature instead of yaw rate because the key also changes the speed. A car turning at
    // 0.6 rad/s follows a curve of 0.04 per metre at 15 m/s, but a wider one of 0.03 at 20 m/s.
    EXPECT_GT(into.Curvature(), neither.Curvature());
    EXPECT_LT(into.Curvature(), 3.0f * neither.Curvature()) << into.speed << " m/s against " << neither.speed;
}

TEST(CarFeel, TheDriftStarterHoldsADriftThroughAHarbourBendByKeysAlikeAtAnyFrameRateWhereARaceCarScrubs) {
    constexpr int kStroud = 1;
    const BendDrift usual = DriveBendByKeys({kStroud, Enums::Setup::Drift}, 60);
    EXPECT_GE(usual.slide, 5.0f);
    for (const int fps : {30, 144}) {
        SCOPED_TRACE(testing::Message() << fps << " fps");
        // The margin follows the run at 60: a slide of 6 there allows 5.4 to 6.6 at the other
        // rates.
        EXPECT_NEAR(DriveBendByKeys({kStroud, Enums::Setup::Drift}, fps).slide, usual.slide, 0.1f * usual.slide);
    }
    const BendDrift scrub = DriveBendByKeys({0, Enums::Setup::Race}, 60);
    // The race car takes the same bend with the same keys, and has to come out slower and without
    // a drift worth the name.
    EXPECT_LT(scrub.exit, scrub.entry);
    EXPECT_LT(scrub.widestSlip, 90.0f);
    EXPECT_LT(scrub.slide, 1.0f);
}

TEST(CarFeel, AnAccelerationRunNeitherClipsNorClicks) {
    for (const int model : {0, 11, 41}) {
        TestDrive drive({model}, {.audio = AudioOutput::Loopback});
        // The listener is a child of the car, so it keeps its distance and the loudness does not
        // fall as the car drives off.
        drive.car.Owner().AddChild("Ears", {0.0f, 1.5f, -4.0f}).Add<AudioListener>();
        drive.Run(0.5);
        // Throws away what was recorded while the car settled, so the waveform below holds the
        // acceleration alone.
        Audio::TakeRecording();
        ASSERT_TRUE(drive.SpeedUpTo(140.0f));
        const Waveform sound = Waveform::Channel(Audio::TakeRecording(), 0);
        // Needed because silence would pass the two checks that follow. The peak limit stays below
        // full scale at 1, where samples would be cut off.
        EXPECT_GT(sound.Rms(), 0.02f) << model;
        EXPECT_LT(sound.Peak(), 0.9f) << model;
        EXPECT_LT(SharpestClick(sound), 2.0f) << model;
    }
}

}  // namespace
}  // namespace kv
