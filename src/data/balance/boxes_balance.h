#pragma once

#include <string>
#include <vector>

#include "data/balance/base_b_template.h"
#include "data/enums.h"
#include "data/randomizer.h"

namespace kv {

struct LootBox {
    struct BoxItem {
        Enums::ResourceType resource = Enums::ResourceType::nothing;
        std::string value;  ///< An amount, a detail pattern or a model's name.

        bool operator==(const BoxItem&) const = default;
        KV_FIELDS(resource, value)
    };

    /// No table uses it.
    struct PrizeRange {
        Enums::ResourceType resource = Enums::ResourceType::nothing;
        int minValue = 0;
        int maxValue = 0;
        KV_FIELDS(resource, minValue, maxValue)
    };

    Enums::BoxType boxType = Enums::BoxType::free;
    std::vector<Weighted<BoxItem>> prizeList;  ///< A box pays one draw from each group.
    Weighted<BoxItem> prizeFree;               ///< Opening a box does not draw from it.
    KV_FIELDS(boxType, prizeList, prizeFree)
};

struct BoxesBalance : BalanceTemplate<LootBox> {
    /// Null when the table has no such box.
    const LootBox* Find(Enums::BoxType boxType) const;
};

}  // namespace kv
