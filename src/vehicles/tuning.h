#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kv::VehicleUtility {

/// A value that the older garage tunes.
enum class TunedValue {
    EnginePower,
    Mass,
    SuspensionDistance,
    SuspensionDamp,
    SuspensionSpring,
    MaxSpeed,
    TransmissionSpeed,
    MinWheelsAngle,
    MaxWheelsAngle,
    MinWheelsAngleSpeed,
    BrakesPower,
    XOffset,
};

/// The steps of a tuning group that has been priced.
inline constexpr int kTuningSteps = 6;

/// One tuning group of the older garage: up to three values that grow together, step by step.
class Tuning {
public:
    struct Item {
        TunedValue name = TunedValue::EnginePower;
        float currentValue = 0.0f;
        float minValue = 0.0f;  ///< This car's value at step 0.
        float maxValue = 0.0f;  ///< At the last step.

        Item() = default;
        Item(TunedValue tuned, Vec2 range) : name(tuned), minValue(range.x), maxValue(range.y) {}

        float GetValue() const { return currentValue; }
        void SetValue(float value) { currentValue = value; }
        /// The value after `iter` steps of a group that has `steps` of them; not capped.
        float GetPreiewValue(int iter, int steps) const;

        /// The worst and the best value of any car. Where less is better, the "minimum" is the greater.
        float GlobalMinValue() const;
        float GlobalMaxValue() const;
        float RatingCoaf() const;
    };

    int Iterations = 0;    ///< The number of steps.
    int PowerUpPrice = 0;  ///< Cash for one step.
    std::vector<Item> Items;
    int currentStep = 0;    ///< The step on show; previews change it.
    int installedStep = 0;  ///< The step that the car really has.
    float rating = 0.0f;    ///< 0..1: where the items lie between their global bounds, on average.
    int MaxIteration = 0;   ///< The highest step bought.

    /// Shows a step, capped at `Iterations`; `applyMax` also counts it as bought, `applyInstall` installs it.
    void LevelUp(int steps, bool applyMax, bool applyInstall);
    void Reset() { currentStep = installedStep; }

    int GetCurrentStep() const { return currentStep; }
    int GetInstalledStep() const { return installedStep; }
    int GetMaxIteration() const { return MaxIteration; }
    /// Null when the group does not tune that value.
    const Item* GetItem(TunedValue name) const;
};

}  // namespace kv::VehicleUtility
