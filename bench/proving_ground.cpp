/*
 * Drives catalogue cars by scripted keys and by the autopilot, and prints their sprint, stopping,
 * slip and steering figures in tables where a star marks a missed target. PrintProvingGround runs
 * the whole: for each setup and surface Measure fills a Row per car, and PrintRow holds it against
 * fixed targets and the same kind of car one class down. The autopilot's races and the drift
 * through a bend follow as tables of their own. A figure that could not be taken travels as
 * not-a-number to Cell, which stars it. The misses of all tables are summed for the last line.
 */
#include <fmt/format.h>

#include <cmath>

#include "data/car_catalogue.h"
#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "playtest/bend_by_keys.h"
#include "playtest/phase.h"
#include "playtest/playthrough.h"
#include "playtest/race_driving.h"
#include "playtest/race_start.h"
#include "playtest/test_car.h"
#include "race/level_manager.h"
#include "sections.h"
#include "vehicles/ai/car_motion.h"
#include "world/track_course.h"

namespace kv::bench {
namespace {

constexpr float kSprintSpeed = 100.0f;  ///< km/h.
constexpr float kTapSpeed = 100.0f;
constexpr std::array kSlideSpeeds{75.0f, 120.0f};
constexpr float kStandstill = 0.3f;  ///< m/s.
// Sets the simulated frame rate and also turns frame counts into seconds, so the two cannot drift
// apart. The bend drift brings its own rates.
constexpr int kFps = 60;
constexpr int kTopSpeedSeconds = 45;
constexpr int kSlideSeconds = 5;
constexpr std::array kTaps{0.2f, 0.5f};  ///< How long the key is down (s).
constexpr float kTapWatch = 2.0f;        ///< How long the car is watched after the key is let go (s).

// The targets.
constexpr float kStockK1Stop = 42.0f;  ///< m, on asphalt.
constexpr float kK6Stop = 35.0f;
constexpr float kGravelStopFactor = 1.3f;
constexpr float kWidestGripSlip = 15.0f;  ///< Mean degrees, for a Race or a Rally car.
constexpr float kShortTapLeast = 2.0f;    ///< Degrees.
constexpr float kShortTapMost = 8.0f;
// Both the moment at which the heading after a tap is read and the longest time the car may take
// to settle.
constexpr float kSettleTime = 0.3f;  ///< s after the release.
// Serves twice: MeasureTap counts a car as settled within this share of its last heading, and
// PrintRow takes it as the most that a car may turn on.
constexpr float kMostRunOn = 0.1f;   ///< Of the heading that the tap gave.

/// The tracks over which the autopilot times each class: a road for the cars that grip or slide, a dirt one for
/// Rally cars.
constexpr std::array<std::pair<Enums::Setup, std::string_view>, 3> kTimedTracks{{
    {Enums::Setup::Race, "Vuzoz_Map.valley"},
    {Enums::Setup::Rally, "Forest.maple"},
    {Enums::Setup::Drift, "Vuzoz_Map.valley"},
}};

// The drift by keys through a bend.
constexpr std::array kBendFps{60, 30, 144};  ///< The others are held to the first.
constexpr float kLeastBendSlide = 5.0f;      ///< s of unbroken scoring.
constexpr float kBendSlideSpread = 0.1f;     ///< Of the slide at the first frame rate.
constexpr float kSpun = 90.0f;               ///< Degrees between the nose and the travel.

/// Not a number where the car never gets there, here and below.
constexpr float kNever = std::numeric_limits<float>::quiet_NaN();

struct Sprint {
    float seconds = kNever;
    float topSpeed = 0.0f;
};

// All three stay not-a-number when the car does not reach kTapSpeed.
struct Tap {
    float heading = kNever;  ///< Degrees, by the end of the settling time.
    float settle = kNever;   ///< s from the release until the turning has died down.
    float runOn = kNever;    ///< The heading gained after that, as a share of `heading`.
};

// The figures of one car on one surface. The slip and taps arrays run parallel to kSlideSpeeds and
// kTaps, so an entry belongs to the speed or the key press at the same index.
struct Row {
    Sprint sprint;
    float stop = kNever;
    float handbrakeStop = kNever;
    std::array<float, kSlideSpeeds.size()> slip{};
    std::array<Tap, kTaps.size()> taps;
};

float Yaw(const Kivo_CarControllerV3& car) {
    return EulerAngles(car.rigid->Rotation()).y;
}

/// From one yaw to the next, across north.
float YawChange(float from, float to) {
    // The remainder lies between -180 and 180: from 350 to 10 the plain difference is -340, which
    // becomes 20. A turn past half a circle comes out as the shorter way round.
    return std::remainder(to - from, 360.0f);
}

// The top speed is the highest seen in the 2,700 frames after the sprint, so a car that misses the
// sprint speed still gets one.
Sprint MeasureSprint(TestDrive& drive) {
    const float start = Time::Now();
    Sprint sprint;
    if (drive.SpeedUpTo(kSprintSpeed)) sprint.seconds = Time::Now() - start;
    for (int frame = 0; frame < kTopSpeedSeconds * kFps; ++frame) {
        drive.Frames(1);
        sprint.topSpeed = std::max(sprint.topSpeed, drive.car.speed);
    }
    return sprint;
}

// Brakes with the given key alone and gives the straight line between the points where braking
// began and ended. Not a number when the car does not reach the sprint speed, or when RunUntil
// gives up before it stands.
float MeasureStop(TestDrive& drive, std::string_view key) {
    if (!drive.SpeedUpTo(kSprintSpeed)) return kNever;
    const Vec3 start = drive.car.rigid->Position();
    HoldKeys({key});
    // The size of the speed counts, so a car that rolls backwards has not stopped yet.
    if (!drive.RunUntil([&] { return std::abs(drive.car.ForwardSpeed()) < kStandstill; }, 30.0)) return kNever;
    return glm::distance(start, drive.car.rigid->Position());
}

// Averages over all 300 frames from the moment the keys go down, so the swing into the slide
// counts as well as the slide itself.
float MeasureSlip(TestDrive& drive, float speed) {
    constexpr int kFrames = kSlideSeconds * kFps;
    if (!drive.SpeedUpTo(speed)) return kNever;
    HoldKeys({Keys::kUp, Keys::kRight});
    float mean = 0.0f;
    for (int frame = 0; frame < kFrames; ++frame) {
        drive.Frames(1);
        // Each frame adds its 300th part, so the sum is the mean once the loop ends.
        mean += SlipAngle(drive.car) / kFrames;
    }
    return mean;
}

/// With the throttle down throughout, as on a straight.
Tap MeasureTap(TestDrive& drive, float seconds) {
    if (!drive.SpeedUpTo(kTapSpeed)) return {};
    Kivo_CarControllerV3& car = drive.car;
    const float start = Yaw(car);
    HoldKeys({Keys::kUp, Keys::kRight});
    drive.Run(seconds);
    // Naming the throttle alone lets go of the steering key, and the watch starts here.
    HoldKeys({Keys::kUp});
    std::vector<float> headings;  // Each frame after the release.
    for (int frame = 0; frame < RoundToInt(kTapWatch * kFps); ++frame) {
        drive.Frames(1);
        // Taken against the yaw before the tap, so what the car turned while the key was down is
        // included.
        headings.push_back(YawChange(start, Yaw(car)));
    }
    Tap tap;
    const float last = headings.back();
    // Walks back from the last frame while the heading stays within a tenth of the final one, so a
    // car that leaves that band and comes back settles only at its return. With a final heading of
    // 5 degrees the band is 4.5 to 5.5. If the twelfth frame is the last one outside it, the walk
    // stops at 12 and the time is 12 / 60 = 0.2 s.
    int settled = Count(headings);
    while (settled > 0 && std::abs(headings[settled - 1] - last) <= kMostRunOn * std::abs(last)) --settled;
    tap.settle = static_cast<float>(settled) / kFps;
    // The first entry is one frame after the release, so 0.3 s, which is 18 frames, stands at
    // index 17.
    const float atSettle = headings[RoundToInt(kSettleTime * kFps) - 1];
    tap.heading = std::abs(atSettle);
    // The floor avoids a division by zero for a car that did not turn. The difference has no sign,
    // so swinging back counts like turning on.
    tap.runOn = std::abs(last - atSettle) / std::max(tap.heading, 0.01f);
    return tap;
}

Row Measure(const TestCar& which, const PhysicsMaterial& surface) {
    // Each call makes a new drive that lasts until the end of the statement using it. No
    // measurement inherits speed or heading from the one before, and one drive is gone before the
    // next is made.
    const auto drive = [&] { return std::make_unique<TestDrive>(which, Simulation::Settings{.fps = kFps}, surface); };
    Row row;
    row.sprint = MeasureSprint(*drive());
    row.stop = MeasureStop(*drive(), Keys::kDown);
    row.handbrakeStop = MeasureStop(*drive(), Keys::kSpace);
    for (int i = 0; i < Count(kSlideSpeeds); ++i) row.slip[i] = MeasureSlip(*drive(), kSlideSpeeds[i]);
    for (int i = 0; i < Count(kTaps); ++i) row.taps[i] = MeasureTap(*drive(), kTaps[i]);
    return row;
}

/// A figure, marked with a star when it misses its target.
std::string Cell(float value, bool met, int width, int decimals) {
    // Comes first, so that a missing figure is starred whatever the caller's comparison gave.
    if (std::isnan(value)) return fmt::format("{:>{}}", "-*", width);
    // The mark takes the last column in both branches: at width 6 with one decimal, 7.5 fills five
    // columns and a space or a star the sixth.
    return fmt::format("{:>{}.{}f}{}", value, width - 1, decimals, met ? " " : "*");
}

float StopTarget(Enums::Klass klass, bool gravel) {
    // Goes evenly from the K1 distance at class value 0 to the K6 one at value 5. A class of value
    // 2 may take 42 - 0.4 * 7 = 39.2 m on the road, and 1.3 times that, 50.96 m, on gravel.
    const float fromK1 = static_cast<float>(static_cast<int>(klass)) / 5.0f;
    return Lerp(kStockK1Stop, kK6Stop, fromK1) * (gravel ? kGravelStopFactor : 1.0f);
}

/// The same setup, car state and surface one class down.
using Below = const Row*;

// Gives the number of figures in the row that miss. The pointer to the class below is null for the
// first class, which then has no sprint or top speed to beat.
int PrintRow(const CarModel& model, const TestCar& which, bool gravel, const Row& row, Below below) {
    const bool grips = which.setup != Enums::Setup::Drift;
    const auto within = [](float value, float least, float most) { return value >= least && value <= most; };
    std::string line =
        fmt::format("{:<6}{:<3}{:<9}{:<6}{:<6}", EnumName(which.setup), EnumName(model.klass), EnumName(model.model),
                    which.upgraded ? "best" : "stock", gravel ? "gravel" : "road");
    line += Cell(row.sprint.seconds, !below || row.sprint.seconds < below->sprint.seconds, 6, 1);
    line += Cell(row.sprint.topSpeed, !below || row.sprint.topSpeed > below->sprint.topSpeed, 6, 0);
    line += Cell(row.stop, row.stop <= StopTarget(model.klass, gravel), 6, 0);
    // The handbrake alone should need at least the distance of the foot brake.
    line += Cell(row.handbrakeStop, row.handbrakeStop >= row.stop, 6, 0);
    // A Drift car is meant to slide, so its slip passes at any width.
    for (const float slip : row.slip) line += Cell(slip, !grips || slip < kWidestGripSlip, 6, 0);
    for (int i = 0; i < Count(row.taps); ++i) {
        const Tap& tap = row.taps[i];
        // Only the first, shorter tap has a target for its heading. The longer one's is printed to
        // be read.
        line += Cell(tap.heading, i > 0 || within(tap.heading, kShortTapLeast, kShortTapMost), 6, 1);
        line += Cell(tap.settle, tap.settle <= kSettleTime, 6, 2);
        // Shown in per cent but compared as a share.
        line += Cell(tap.runOn * 100.0f, tap.runOn <= kMostRunOn, 5, 0);
    }
    fmt::print("{}\n", line);
    // Counts the stars in the finished text, so the total agrees with what the table shows. For
    // the same reason no name in the row may contain a star.
    return static_cast<int>(std::count(line.begin(), line.end(), '*'));
}

std::vector<CarModel> Models() {
    // Keeps a simulation alive while the catalogue is read. The list is returned by value and
    // outlives it.
    const Simulation engine({});
    return CarCatalogue::All();
}

/// Seconds, or not a number when the race does not end with a time.
float AutopilotTime(Playthrough& game, const TestCar& which, std::string_view level) {
    StartSandboxRace(level, GameModes::Time, which.Owned());
    const float seconds = DriveRace(game).playerResult;
    // The same game goes on to the next race, so this one is brought to its finish before the
    // function returns.
    game.Until(Phase::finish);
    return seconds > 0.0f ? seconds : kNever;
}

/// The first model of each class, stock and with the best details: each should beat the one a class below.
int PrintAutopilotTimes(const std::vector<CarModel>& models) {
    fmt::print(
        "\nThe autopilot's time in a Time race, by the same models. A star marks a car no quicker than the "
        "same kind of car a class below.\n\n");
    fmt::print("{:<16}{:<20}{:>7}{:>7}{:>7}{:>7}{:>7}{:>7}\n", "", "", "K1", "K2", "K3", "K4", "K5", "K6");
    // One game plays all the races in turn, and it has to reach the garage before the first of
    // them.
    Playthrough game({.fps = kFps});
    game.Until(Phase::garage);
    int misses = 0;
    for (const auto& [setup, level] : kTimedTracks) {
        for (const bool upgraded : {false, true}) {
            std::string line =
                fmt::format("{:<16}{:<20}", fmt::format("{} {}", EnumName(setup), upgraded ? "best" : "stock"), level);
            // Starts anew with each line, so a car is held only against its own setup, track and
            // details.
            float below = kNever;
            for (int i = 0; i < Count(models); ++i) {
                // Takes the first model of each class, which relies on models of one class
                // standing next to each other in the list.
                if (i > 0 && models[i].klass == models[i - 1].klass) continue;
                const float seconds = AutopilotTime(game, {i, setup, upgraded}, level);
                // With nothing to beat, any time passes. That is so for the first class and for
                // the one after a car without a time.
                const bool met = std::isnan(below) || seconds < below;
                line += Cell(seconds, met, 7, 2);
                // Counts exactly what Cell stars: a time that is no quicker, or no time at all.
                // With 90.0 s below, 89.5 passes and 90.0 misses.
                misses += met && !std::isnan(seconds) ? 0 : 1;
                below = seconds;
            }
            fmt::print("{}\n", line);
        }
    }
    return misses;
}

/// The stock drift starter at each frame rate, and the stock race starter under the same keys.
int PrintBendDrift(const std::vector<CarModel>& models) {
    // Turns a model into its index in the list, which is how TestCar names a car: the distance
    // from the list's start to the entry found. The model has to be in the list.
    const auto starter = [&models](Enums::AwalibleVehicles model) {
        return static_cast<int>(FindIf(models, [model](const CarModel& car) { return car.model == model; }) -
                                models.data());
    };
    fmt::print(
        "\nBy keys through the first bend of the Quayside Loop: throttle to {:.0f} km/h on the outside, at {:.0f} m a "
        "flick of the\nhandbrake with the steering in for {} s, then throttle, the steering in while the travel points "
        "outside the\nmiddle of the road, the other way while it points inside or the slip is wider than {:.0f} "
        "degrees. The longest\nunbroken scoring slide: a Drift car's is {:.0f} s or more, the same within {:.0f}% at "
        "every frame rate. A Race car\nslows and does not spin (over {:.0f} degrees).\n\n",
        kBendApproach, kBendTurnIn, kBendFlick, kBendWidestSlip, kLeastBendSlide, kBendSlideSpread * 100.0f, kSpun);
    fmt::print("{:<20}{:>5}{:>8}{:>8}{:>8}{:>8}\n", "", "fps", "slide s", "entry", "exit", "slip");
    int misses = 0;
    const TestCar drifter{starter(Enums::AwalibleVehicles::Stroud), Enums::Setup::Drift};
    std::array<BendDrift, kBendFps.size()> drifts;
    // All rates are driven before any is printed, since each is compared with the first.
    for (int i = 0; i < Count(kBendFps); ++i) drifts[i] = DriveBendByKeys(drifter, kBendFps[i]);
    const float usual = drifts.front().slide;
    for (int i = 0; i < Count(kBendFps); ++i) {
        const int fps = kBendFps[i];
        const BendDrift& drift = drifts[i];
        // If the first rate gives 6 s, the others may give 5.4 to 6.6 s. The first does not differ
        // from itself, so only the 5 s floor can fail it.
        const bool met = drift.slide >= kLeastBendSlide && std::abs(drift.slide - usual) <= kBendSlideSpread * usual;
        std::string line = fmt::format("{:<20}{:>5}", "Stroud Drift stock", fps) + Cell(drift.slide, met, 8, 2);
        // These three are shown without a target.
        line += Cell(drift.entry, true, 8, 0) + Cell(drift.exit, true, 8, 0) + Cell(drift.widestSlip, true, 8, 0);
        misses += met ? 0 : 1;
        fmt::print("{}\n", line);
    }
    // The grip car's slide has no target, but the car can miss twice: by leaving the bend no
    // slower than it came in, and by a slip of more than 90 degrees.
    const BendDrift scrub = DriveBendByKeys({starter(Enums::AwalibleVehicles::Pipit), Enums::Setup::Race}, 60);
    std::string line = fmt::format("{:<20}{:>5}", "Pipit Race stock", 60) + Cell(scrub.slide, true, 8, 2);
    line += Cell(scrub.entry, true, 8, 0) + Cell(scrub.exit, scrub.exit < scrub.entry, 8, 0);
    line += Cell(scrub.widestSlip, scrub.widestSlip <= kSpun, 8, 0);
    misses += (scrub.exit < scrub.entry ? 0 : 1) + (scrub.widestSlip <= kSpun ? 0 : 1);
    fmt::print("{}\n", line);
    return misses;
}

}  // namespace

void PrintProvingGround() {
    fmt::print(
        "The first model of each class, stock and with the best details, on flat asphalt and gravel, driven by keys\n"
        "without assists. It sprints to {:.0f} km/h, stops from there by the foot brake and by the handbrake alone,\n"
        "slides for {} s on full lock and throttle from {:.0f} and from {:.0f} km/h, and at {:.0f} km/h on throttle "
        "takes "
        "a tap of\nthe steering key of {} s and of {} s: the heading {} s after the release, the seconds from the "
        "release "
        "until the\ncar is within a tenth of its final heading, and how much it turns on after the first figure "
        "(per cent). A star marks a figure that misses "
        "its target.\n\n",
        kSprintSpeed, kSlideSeconds, kSlideSpeeds[0], kSlideSpeeds[1], kTapSpeed, kTaps[0], kTaps[1], kSettleTime);
    // The widths have to match PrintRow's: 30 columns for its five names (6 + 3 + 9 + 6 + 6), then
    // one column per figure. The speeds, tap lengths and targets in the lines below are plain text
    // and must be changed by hand along with the constants.
    constexpr auto kHeading = "{:<30}{:>6}{:>6}{:>6}{:>6}{:>6}{:>6}{:>6}{:>6}{:>5}{:>6}{:>6}{:>5}\n";
    fmt::print(kHeading, "", "0-100", "top", "stop", "hand", "slip", "slip", "tap", "calm", "on", "tap", "calm", "on");
    fmt::print(kHeading, "", "s", "km/h", "m", "m", "75", "120", ".2 s", "s", "%", ".5 s", "s", "%");
    fmt::print(kHeading, "target", "<down", ">down", "42-35", ">stop", "<15", "<15", "2-8", "0.3", "10", "", "0.3",
               "10");
    fmt::print("{:<30}{:>18}{:>18}\n\n", "", "(gravel +30%)", "(not Drift)");

    const std::vector<CarModel> models = Models();
    int misses = 0;
    for (const Enums::Setup setup : {Enums::Setup::Race, Enums::Setup::Rally, Enums::Setup::Drift}) {
        for (const bool gravel : {false, true}) {
            // Empty again for each setup and surface, so the first class has nothing to beat, and
            // stock and upgraded cars are compared only with their own kind.
            std::array<std::optional<Row>, 2> below;  // Stock, upgraded.
            for (int i = 0; i < Count(models); ++i) {
                if (i > 0 && models[i].klass == models[i - 1].klass) continue;
                for (const bool upgraded : {false, true}) {
                    const TestCar which{i, setup, upgraded};
                    const Row row = Measure(which, gravel ? Surface::kGravel : Surface::kAsphalt);
                    std::optional<Row>& lower = below[upgraded ? 1 : 0];
                    // Has to come before the assignment below, because the pointer leads to the
                    // very row which that overwrites.
                    misses += PrintRow(models[i], which, gravel, row, lower ? &*lower : nullptr);
                    lower = row;
                }
            }
            fmt::print("\n");
        }
    }
    misses += PrintAutopilotTimes(models);
    misses += PrintBendDrift(models);
    fmt::print("\n{} figures miss their targets.\n", misses);
}

}  // namespace kv::bench
