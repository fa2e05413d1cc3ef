/*
 * Times two jobs with Google Benchmark: a simulated frame of a car under throttle and steering,
 * and the building of every car template. What stands before each loop is set-up and is not timed.
 */
#include <benchmark/benchmark.h>

#include "content/cars/car_templates.h"
#include "engine/input/input.h"
#include "playtest/test_car.h"

namespace kv {
namespace {

/// Undrawn: input, controller, wheels and physics.
void FrameOfADriftingCar(benchmark::State& state) {
    TestDrive drive({.model = 14, .setup = Enums::Setup::Drift});
    drive.SpeedUpTo(75.0f);
    HoldKeys({Keys::kUp, Keys::kRight});
    for ([[maybe_unused]] const auto iteration : state) drive.Frames(1);
}
BENCHMARK(FrameOfADriftingCar)->Unit(benchmark::kMicrosecond);

/// What the garage does as it opens.
void BuildEveryCar(benchmark::State& state) {
    Simulation engine({});
    for ([[maybe_unused]] const auto iteration : state) {
        Object& showroom = Object::Create("Showroom");
        showroom.SetActive(false);
        for (const VehicleTemplate& car : CarTemplates().allVehicles) Object::Instantiate("Car", &showroom, car.build);
        showroom.Destroy();
        // Teardown and this frame are timed too, so the result is more than the building alone.
        engine.Frames(1);
    }
}
BENCHMARK(BuildEveryCar)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv
