#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "vehicles/car_setup.h"
#include "vehicles/styling_details.h"
#include "vehicles/tuning.h"

namespace kv {

struct VehicleSettings;

/// What the older tuning model knows of a live car. Both generations of the car component derive from it.
class TunableCar {
public:
    using Tuning = VehicleUtility::Tuning;

    Tuning Mass;
    Tuning Brakes;
    Tuning Engine;
    Tuning SuspensionLength;
    Tuning SuspensionStrength;
    Tuning Transmission;
    Tuning WheelsBase;
    Tuning WheelsAngle;
    Tuning Supercharger;
    VehicleUtility::DetailsToPaint BodyColor;
    VehicleUtility::DetailsToPaint WheelsColor;
    bool doHave = false;  ///< Owned, as far as the older garage knows.

    virtual ~TunableCar() = default;

    virtual const VehicleSettings& Settings() const = 0;
    virtual VehicleUtility::Details& Styling(Enums::StylingPart part) = 0;
    const VehicleUtility::Details& Styling(Enums::StylingPart part) const;
    /// Moves the wheels and the body to where the installed `WheelsBase` and `SuspensionLength` steps put them.
    virtual void ShowInstalledStance() = 0;

    bool DoHave() const { return doHave; }
    void Get(bool owned) { doHave = owned; }

    /// In the order of the stored lists of steps, as is every list below.
    std::array<Tuning*, VehicleUtility::kTuningCount> GetTunings();
    std::array<const Tuning*, VehicleUtility::kTuningCount> GetTunings() const;

    /// Installs step 0 everywhere.
    void InitialSetup();
    /// Shows step 0 (state 0), the installed steps (1), the last steps (2), or the current ones again.
    void ResetTuningTo(int state);
    /// Steps that a list lacks count as 0.
    void SetTunningData(std::span<const int> highestSteps, std::span<const int> installedSteps);
    std::vector<int> GetTunningData() const;
    std::vector<int> GetMaxIterationsTunningData() const;

    /// Takes every group to one step; `apply` buys it where it is not bought yet.
    void FastLevelUp(int step, bool apply, bool install);
    /// Whether every group has bought that step.
    bool CanMakeFastTuning(int step) const;
    /// The current (or else the installed) step that all groups share; 0 when they differ.
    int GetFastTuningIteration(bool current) const;
    /// Such as "12/54".
    std::string GetTuningProgress() const;
};

}  // namespace kv
