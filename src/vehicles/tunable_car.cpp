/*
 * Applies one operation to all the tuning groups of a car by walking them in a fixed order and
 * leaving the arithmetic to `Tuning::LevelUp`. Each group holds three steps that move separately:
 * the one shown, the one installed and the highest bought. A preview changes only the first; the
 * two flags of `LevelUp` carry it over to the others.
 */
#include "vehicles/tunable_car.h"

#include <fmt/format.h>

#include "engine/base/containers.h"

namespace kv {
namespace {

using VehicleUtility::Tuning;

template <class Car>
auto TuningsOf(Car& car) {
    // A group's position here is its index in the stored lists, so moving one would give it
    // another group's steps.
    return std::array{
        &car.Mass,         &car.Brakes,     &car.Engine,      &car.SuspensionLength, &car.SuspensionStrength,
        &car.Transmission, &car.WheelsBase, &car.WheelsAngle, &car.Supercharger};
}

std::vector<int> StepsOf(const TunableCar& car, int Tuning::*step) {
    std::vector<int> steps;
    for (const Tuning* tuning : car.GetTunings()) steps.push_back(tuning->*step);
    return steps;
}

}  // namespace

const VehicleUtility::Details& TunableCar::Styling(Enums::StylingPart part) const {
    return const_cast<TunableCar&>(*this).Styling(part);
}

std::array<Tuning*, VehicleUtility::kTuningCount> TunableCar::GetTunings() {
    return TuningsOf(*this);
}

std::array<const Tuning*, VehicleUtility::kTuningCount> TunableCar::GetTunings() const {
    return TuningsOf(*this);
}

void TunableCar::InitialSetup() {
    for (Tuning* tuning : GetTunings()) tuning->LevelUp(0, true, true);
}

void TunableCar::ResetTuningTo(int state) {
    for (Tuning* tuning : GetTunings()) {
        // With 2 of 6 steps installed, states 0, 1 and 2 give steps 0, 2 and 6; any other state
        // reapplies the step on show. Nothing is bought or installed.
        const std::array stepOfState{0, tuning->installedStep, tuning->Iterations};
        tuning->LevelUp(HasIndex(stepOfState, state) ? stepOfState[state] : tuning->currentStep, false, false);
    }
}

void TunableCar::SetTunningData(std::span<const int> highestSteps, std::span<const int> installedSteps) {
    const auto tunings = GetTunings();
    for (int i = 0; i < Count(tunings); ++i) {
        // Buying comes first so that the car ends on its installed step: highest 5 and installed 3
        // leave `MaxIteration` at 5 and the other two steps at 3.
        tunings[i]->LevelUp(HasIndex(highestSteps, i) ? highestSteps[i] : 0, true, false);
        tunings[i]->LevelUp(HasIndex(installedSteps, i) ? installedSteps[i] : 0, false, true);
    }
}

std::vector<int> TunableCar::GetTunningData() const {
    return StepsOf(*this, &Tuning::currentStep);
}

std::vector<int> TunableCar::GetMaxIterationsTunningData() const {
    return StepsOf(*this, &Tuning::MaxIteration);
}

void TunableCar::FastLevelUp(int step, bool apply, bool install) {
    for (Tuning* tuning : GetTunings()) tuning->LevelUp(step, apply, install);
}

bool TunableCar::CanMakeFastTuning(int step) const {
    return IndexIf(GetTunings(), [step](const Tuning* tuning) { return tuning->MaxIteration < step; }) < 0;
}

int TunableCar::GetFastTuningIteration(bool current) const {
    const std::vector<int> steps = StepsOf(*this, current ? &Tuning::currentStep : &Tuning::installedStep);
    // A result of 0 can thus mean either that all groups are at step 0 or that they differ.
    return std::count(steps.begin(), steps.end(), steps.front()) == Count(steps) ? steps.front() : 0;
}

std::string TunableCar::GetTuningProgress() const {
    int done = 0;
    int total = 0;
    for (const Tuning* tuning : GetTunings()) {
        done += tuning->currentStep;
        total += tuning->Iterations;
    }
    return fmt::format("{}/{}", done, total);
}

}  // namespace kv
