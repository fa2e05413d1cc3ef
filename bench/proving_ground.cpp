#include <fmt/format.h>

#include "data/car_catalogue.h"
#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "playtest/test_car.h"
#include "sections.h"

namespace kv::bench {
namespace {

constexpr float kSprintSpeed = 100.0f;  ///< km/h.
constexpr float kSlideSpeed = 75.0f;    ///< km/h.
constexpr float kStandstill = 0.3f;     ///< m/s.
constexpr int kFps = 60;
constexpr int kTopSpeedSeconds = 45;
constexpr int kSlideSeconds = 5;

/// Not a number where the car never gets there, here and below.
constexpr float kNever = std::numeric_limits<float>::quiet_NaN();

struct Sprint {
    float seconds = kNever;
    float topSpeed = 0.0f;
    int topGear = 0;
};

struct Slide {
    float meanSlip = 0.0f;  ///< Degrees.
    float widestSlip = 0.0f;
    float endSpeed = 0.0f;
    int points = 0;
};

Sprint MeasureSprint(const TestCar& which) {
    TestDrive drive(which, {.fps = kFps});
    const float start = Time::Now();
    Sprint sprint;
    if (drive.SpeedUpTo(kSprintSpeed)) sprint.seconds = Time::Now() - start;
    for (int frame = 0; frame < kTopSpeedSeconds * kFps; ++frame) {
        drive.Frames(1);
        sprint.topSpeed = std::max(sprint.topSpeed, drive.car.speed);
        sprint.topGear = std::max(sprint.topGear, drive.car.currentGear + 1);
    }
    return sprint;
}

float MeasureStop(const TestCar& which) {
    TestDrive drive(which, {.fps = kFps});
    if (!drive.SpeedUpTo(kSprintSpeed)) return kNever;
    const Vec3 start = drive.car.rigid->Position();
    HoldKeys({Keys::kDown});
    if (!drive.RunUntil([&] { return drive.car.ForwardSpeed() < kStandstill; }, 30.0)) return kNever;
    return glm::distance(start, drive.car.rigid->Position());
}

Slide MeasureSlide(const TestCar& which) {
    constexpr int kFrames = kSlideSeconds * kFps;
    TestDrive drive(which, {.fps = kFps});
    if (!drive.SpeedUpTo(kSlideSpeed)) return {kNever, kNever, kNever};
    HoldKeys({Keys::kUp, Keys::kRight});
    Slide slide;
    for (int frame = 0; frame < kFrames; ++frame) {
        drive.Frames(1);
        slide.meanSlip += SlipAngle(drive.car) / kFrames;
        slide.widestSlip = std::max(slide.widestSlip, SlipAngle(drive.car));
    }
    slide.endSpeed = drive.car.speed;
    slide.points = drive.manager.DriftPoints();
    return slide;
}

void PrintRow(const CarModel& model, const TestCar& which) {
    const Sprint sprint = MeasureSprint(which);
    const float stop = MeasureStop(which);
    const Slide slide = MeasureSlide(which);
    fmt::print("{:<6}{:<3}{:<10}{:<9}{:>7.1f}{:>7.0f}{:>6}{:>7.0f}{:>8.0f}{:>8.0f}{:>7.0f}{:>8}\n",
               EnumName(which.setup), EnumName(model.klass), EnumName(model.model),
               which.upgraded ? "upgraded" : "stock", sprint.seconds, sprint.topSpeed, sprint.topGear, stop,
               slide.meanSlip, slide.widestSlip, slide.endSpeed, slide.points);
}

std::vector<CarModel> Models() {
    const Simulation engine({});
    return CarCatalogue::All();
}

}  // namespace

void PrintProvingGround() {
    fmt::print(
        "The first model of each class on flat asphalt, driven by keys without assists. It stops from {} km/h,\n"
        "and slides for {} s on full lock and throttle from {} km/h.\n\n",
        kSprintSpeed, kSlideSeconds, kSlideSpeed);
    constexpr auto kHeading = "{:>35}{:>7}{:>6}{:>7}{:>8}{:>8}{:>7}{:>8}\n";
    fmt::print(kHeading, "0-100", "top", "gear", "stop", "slip", "widest", "exit", "drift");
    fmt::print(kHeading, "s", "km/h", "", "m", "deg", "deg", "km/h", "points");

    const std::vector<CarModel> models = Models();
    for (const Enums::Setup setup : {Enums::Setup::Race, Enums::Setup::Rally, Enums::Setup::Drift}) {
        for (int i = 0; i < Count(models); ++i) {
            if (i > 0 && models[i].klass == models[i - 1].klass) continue;
            for (const bool upgraded : {false, true}) PrintRow(models[i], {i, setup, upgraded});
        }
        fmt::print("\n");
    }
}

}  // namespace kv::bench
