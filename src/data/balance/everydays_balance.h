#pragma once

#include <string>

#include "data/balance/base_b_template.h"
#include "data/enums.h"

namespace kv {

/// One login reward.
struct EverydayPrizeDay {
    int day = 0;  ///< The number on its tile.
    Enums::ResourceType resource = Enums::ResourceType::nothing;
    std::string value;  ///< An amount, a model's name or a box type's name.
    KV_FIELDS(day, resource, value)
};

struct EverydaysBalance : BalanceTemplate<EverydayPrizeDay> {
    static constexpr int kCycleDays = 15;
};

}  // namespace kv
