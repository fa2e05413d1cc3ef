#pragma once

#include "data/balance/price_balance.h"
#include "tools/balance/balance_tool.h"

namespace kv {

/// Writes out a Price table that was authored by hand.
class PriceBalanceTool : public BalanceTool {
public:
    PriceBalance priceBalance;

    void Generate() const { WriteToJSON(priceBalance); }
};

}  // namespace kv
