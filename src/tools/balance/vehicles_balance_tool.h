#pragma once

#include <vector>

#include "data/balance/vehicles_balance.h"
#include "data/car_catalogue.h"
#include "tools/balance/balance_tool.h"

namespace kv {

/// Gives each car its strength by its place in the catalogue, and its price by its class.
class VehiclesBalanceTool : public BalanceTool {
public:
    std::vector<CarModel> allVehicles;
    std::filesystem::path catalogueJson;  ///< Where `allVehicles` is written when a stock paint had to change.

    /// Writes the table, and brings every stock paint to a factory finish.
    VehiclesBalance Generate();
};

}  // namespace kv
