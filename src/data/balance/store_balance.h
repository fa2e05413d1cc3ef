#pragma once

#include <string>
#include <vector>

#include "data/balance/base_b_template.h"
#include "data/randomizer.h"

namespace kv {

struct StoreBalance : BaseBTemplate {
    struct Crystals {
        int Amount = 0;
        int Discount = 15;  ///< Per cent.
        bool Stared = false;
        KV_FIELDS(Amount, Discount, Stared)
    };

    struct Cash {
        int Amount = 0;
        int Discount = 15;  ///< Per cent.
        int Price = 15;     ///< Crystals.
        bool Stared = false;
        KV_FIELDS(Amount, Discount, Price, Stared)
    };

    /// One card of the detail shop.
    struct Detail {
        Weighted<std::string> detailsList;  ///< Detail patterns.
        std::string purchaseType;           ///< "cash", "crystals", or anything else for a rewarded video.
        int price = 0;
        KV_FIELDS(detailsList, purchaseType, price)
    };

    struct Details {
        int timeReset = 0;  ///< How long the offers last (s).
        std::vector<Detail> detailCards;
        KV_FIELDS(timeReset, detailCards)
    };

    std::vector<Crystals> crystals = std::vector<Crystals>(2);
    std::vector<Cash> cash = std::vector<Cash>(2);
    Details details;
    KV_FIELDS(version, crystals, cash, details)
};

}  // namespace kv
