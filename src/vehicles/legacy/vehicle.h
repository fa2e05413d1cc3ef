#pragma once

#include <array>
#include <string>
#include <vector>

#include "garage/garage.h"
#include "vehicles/legacy/car_settings.h"
#include "vehicles/styling/painter.h"
#include "vehicles/tunable_car.h"

namespace kv {

class LightSystem;

/// On a `Vehicle`'s body, which sinks with each step of the suspension.
class MainBody final : public Component {
public:
    void ChangeSuspensionLevel(int step, int steps);

    float MaxSuspensions = 0.0f;  ///< The local height at step 0 (m).
    float MinSuspensions = 0.0f;  ///< At the last step.
};

/// A car on display in the first garage, with its tuning groups, styling, paint and ratings.
class Vehicle final : public Component, public TunableCar {
public:
    /// Acceleration, control and stability.
    using Ratings = std::array<float, 3>;

    static constexpr float kWheelsScale = 1.1f;  ///< How far the wheel variants' own space is stretched sideways.

    // Setting up

    /// Builds the nine groups from the settings, and finds the lights and the camera.
    void SetupMaxMin();
    void InitTunings() { tunings = GetTunings(); }
    void Config(const VehicleUtility::CarSetup& setup);
    /// Converts the record that an older version stored under the model's name.
    void OldConfig();

    using TunableCar::Get;
    void Get(bool transaction, bool /*save*/) { Get(transaction); }

    // Ratings. A preview leaves the steps as they were, but the stance stays until `ResetToCurrentWheels`.

    void UpdateCarRating();
    float GetMaxAccelerationRating();
    /// With every group at a third (level 1), half (2) or all (3) of its steps.
    Ratings GetPreviewForTuning(int level);
    /// `group` is one of this car's.
    Ratings GetPreviewForTuning(Tuning& group, int step);

    // Looks

    void UpdateWheelsBase(int wheelsId, int step);
    /// Shows the stance of the current steps.
    void ResetToCurrentWheels();
    void ResetToDefaultStyling();
    void Visability(bool visible) const;

    // Snapshots

    /// `state` is that of `ResetTuningTo`.
    CarSettings GetCarConfiguration(int state);
    /// As it is tuned now, with its styling drawn by lot.
    CarSettings GetRandomBot(int colorId) const;
    /// Enters the car, as it is installed, for the next race.
    void ChooseCar();

    using TunableCar::Styling;
    const VehicleSettings& Settings() const override { return *vehicleSettings; }
    VehicleUtility::Details& Styling(Enums::StylingPart part) override;
    void ShowInstalledStance() override { ResetToCurrentWheels(); }

    // Set by the car's template
    const VehicleSettings* vehicleSettings = nullptr;
    OldVehicleName CarName = OldVehicleName::Pipit;
    std::string fullName;
    Enums::oldCarClass CarType = Enums::oldCarClass::A;
    Garage::DriveType DriveUnit = Garage::DriveType::RWD;
    int MinDriverLevel = 1;
    int Price = 0;   ///< Cash.
    Ref<Object> GO;  ///< What is seen of the car.
    Ref<MainBody> mb;
    VehicleUtility::Details Bodies, Hoods, Roofs, Spoilers;
    VehicleUtility::Details Wheels;  ///< Each variant's first four children are its wheels.

    std::array<Tuning*, VehicleUtility::kTuningCount> tunings{};  ///< Null until `InitTunings`.
    Ref<LightSystem> ls;
    Ref<Object> camTransform;
    float AccelerationRating = 0.0f;  ///< 0..4.
    float ControlRating = 0.0f;       ///< 0..2.
    float StabilityRating = 0.0f;     ///< 0..3.

    // Nothing reads these.
    Painter::AwalibleColors mainColor = Painter::AwalibleColors::Black1;
    Vec2 WheelsSize;

private:
    Ratings CurrentRatings() const;
    /// Takes the groups back to those steps, and returns the ratings that they gave until then.
    Ratings EndPreview(const std::vector<int>& steps);
    void ShowRideHeight() const;
    CarSettings Snapshot(std::vector<int> items) const;
};

namespace VehicleUtility {

/// The first garage had a price list of its own.
void SetupPrices(Vehicle& car);

}  // namespace VehicleUtility
}  // namespace kv
