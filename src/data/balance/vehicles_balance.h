#pragma once

#include <string>
#include <vector>

#include "data/balance/base_b_template.h"
#include "data/enum_map.h"

namespace kv {

/// A model's price and its strength without details.
struct VehicleData {
    std::string name;  ///< As the player sees it.
    Enums::AwalibleVehicles vehicleName = Enums::AwalibleVehicles::Pipit;
    Enums::Klass vehicleKlass = Enums::Klass::K1;
    int MinDriverLevel = 0;
    bool awailibleForDriftSetup = false;
    bool awailibleForRallySetup = false;
    Enums::VehicleGetOptions getOption = Enums::VehicleGetOptions::Cash;
    int Price = 0;
    int Value = 0;
    /// Raw: torques in N m, mass in kg, top speed in km/h, the turning angle in tenths of a degree.
    DriveEffects defaultDriveEffects;

    /// Race, then Drift and Rally where the model allows them.
    std::vector<Enums::Setup> GetAwailibleSetupsList() const;
    /// The default effects on the rating scale of 0 to 1000; not clamped.
    DriveEffects ConvertDriveEffectsFromValuesToPercents() const;
    /// The sum of the four ratings.
    int GetPureRating() const;

    KV_FIELDS(name, vehicleName, vehicleKlass, MinDriverLevel, awailibleForDriftSetup, awailibleForRallySetup,
              getOption, Price, Value, defaultDriveEffects)
};

struct VehiclesBalance : BalanceTemplate<VehicleData> {
    /// An empty record when the table has none.
    const VehicleData& FindVehicle(Enums::AwalibleVehicles vehicleName) const;

    /// The raw values that rate 0 and 1000.
    static MinMaxValue GetMinMaxDriveEffect(Enums::DriveEffect effect);
    /// Acceleration alone, taken from the engine power. The garage shows `BalanceManager::CalculateRating`.
    static VehicleRatings GetRating(const DriveEffects& effects);
};

}  // namespace kv
