#pragma once

#include "data/balance/boxes_balance.h"
#include "tools/balance/balance_tool.h"

namespace kv {

/// Writes a table of one box, as a pattern for authoring the real ones.
class BoxBalanceTool : public BalanceTool {
public:
    BoxesBalance boxesBalance;

    void Generate();
};

}  // namespace kv
