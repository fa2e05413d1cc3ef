#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "engine/storage/record.h"
#include "vehicles/car_color.h"

namespace kv {

/// What the game knows of a model without building a car.
struct CarModel {
    Enums::AwalibleVehicles model = Enums::AwalibleVehicles::Pipit;
    Enums::Klass klass = Enums::Klass::K1;
    std::string fullName;
    int minDriverLevel = 1;
    Enums::VehicleGetOptions acquisition = Enums::VehicleGetOptions::Cash;
    CarColor stockCarColor;
    CarColor stockWheelsColor;

    Enums::oldCarClass OldClass() const { return static_cast<Enums::oldCarClass>(klass); }

    KV_FIELDS(model, klass, fullName, minDriverLevel, acquisition, stockCarColor, stockWheelsColor)
};

/// Every model, from the weakest to the strongest. Prices and drive values are in the Vehicles balance.
namespace CarCatalogue {

inline constexpr std::string_view kAsset = "catalogue/cars.json";

/// The first this many are a new player's cars.
inline constexpr int kStarterCount = 3;

const std::vector<CarModel>& All();
/// The first model stands in for one that the catalogue lacks, here and below.
const CarModel& Find(Enums::AwalibleVehicles model);
int IndexOf(Enums::AwalibleVehicles model);

}  // namespace CarCatalogue
}  // namespace kv
