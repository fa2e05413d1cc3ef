#pragma once

#include <string>
#include <vector>

#include "data/balance/boxes_balance.h"
#include "data/balance/career_balance.h"
#include "data/balance/details_balance.h"
#include "data/balance/everydays_balance.h"
#include "data/balance/price_balance.h"
#include "data/balance/store_balance.h"
#include "data/balance/vehicles_balance.h"

namespace kv {

struct AllLevels;

/// All seven tables side by side.
struct BalanceTables {
    DetailsBalance details;
    CareerBalance career;
    StoreBalance store;
    PriceBalance price;
    BoxesBalance boxes;
    VehiclesBalance vehicles;
    EverydaysBalance everydays;

    /// Parses the assets anew. Throws `AssetError`.
    static BalanceTables Read();

    /// What the game could trip over, one line each: a detail, car, box or track that is named but does not exist,
    /// a draw without chances, cup targets out of order, or a way to make cash from nothing.
    std::vector<std::string> FindProblems(const AllLevels& tracks) const;
};

}  // namespace kv
