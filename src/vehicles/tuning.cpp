/*
 * Computes what a tuning step is worth on one car and rates it against bounds shared by all cars.
 * `LevelUp` sets the step, recomputes each item's value from the car's own range and averages the
 * items' places between worst and best into `rating`. Its two flags then decide whether the step
 * also counts as bought or installed.
 */
#include "vehicles/tuning.h"

#include <array>

#include "engine/base/containers.h"

namespace kv::VehicleUtility {
namespace {

struct GlobalBounds {
    float worst = 0.0f;
    float best = 0.0f;
    float ratingWeight = 0.0f;
};

// Rows are found by the number of the `TunedValue`, so they must keep the enum's order.
constexpr std::array<GlobalBounds, 12> kBounds{{
    {250, 1000, 36},    // EnginePower
    {2000, 1100, 36},   // Mass
    {0.4f, 0.75f, 12},  // SuspensionDistance
    {500, 3000, 12},    // SuspensionDamp
    {5000, 55000, 12},  // SuspensionSpring
    {200, 350, 15},     // MaxSpeed
    {0.4f, 0.15f, 9},   // TransmissionSpeed
    {20, 40, 16},       // MinWheelsAngle
    {20, 45, 16},       // MaxWheelsAngle
    {80, 130, 16},      // MinWheelsAngleSpeed
    {2000, 8250, 48},   // BrakesPower
    {0.5f, 0.9f, 48},   // XOffset
}};

GlobalBounds BoundsOf(TunedValue name) {
    const auto index = static_cast<int>(name);
    return HasIndex(kBounds, index) ? kBounds[index] : GlobalBounds();
}

}  // namespace

float Tuning::Item::GetPreiewValue(int iter, int steps) const {
    float value = minValue;
    // From 100 to 160 in 6 steps, step 2 gives 100 + 10 + 10 = 120. With no steps the loop is
    // skipped, which avoids dividing by zero and leaves `minValue`.
    for (int step = 0; steps > 0 && step < iter; ++step) value += (maxValue - minValue) / static_cast<float>(steps);
    return value;
}

float Tuning::Item::GlobalMinValue() const {
    return BoundsOf(name).worst;
}

float Tuning::Item::GlobalMaxValue() const {
    return BoundsOf(name).best;
}

float Tuning::Item::RatingCoaf() const {
    return BoundsOf(name).ratingWeight;
}

void Tuning::LevelUp(int steps, bool applyMax, bool applyInstall) {
    currentStep = Clamp(steps, 0, Iterations);
    rating = 0.0f;
    for (Item& item : Items) {
        item.currentValue = item.GetPreiewValue(currentStep, Iterations);
        // A mass of 1550 lies halfway from 2000 to 1100 and counts as 0.5; as one of two items it
        // adds 0.25.
        rating += InverseLerp(item.GlobalMinValue(), item.GlobalMaxValue(), item.currentValue) /
                  static_cast<float>(Items.size());
    }
    // This only rises, so going back to a lower step loses no purchase.
    if (applyMax) MaxIteration = std::max(MaxIteration, currentStep);
    if (applyInstall) installedStep = currentStep;
}

const Tuning::Item* Tuning::GetItem(TunedValue name) const {
    return FindIf(Items, [name](const Item& item) { return item.name == name; });
}

}  // namespace kv::VehicleUtility
