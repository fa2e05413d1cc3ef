/*
 * Declares record layouts for player levels, setup resources and a few further tables, partly by
 * reusing the rows of other tables.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/balance/boxes_balance.h"
#include "data/balance/vehicles_balance.h"

// Layouts of balance tables that no asset fills.

namespace kv {

// The row type is nested in the table and so cannot be named in its base clause; version and data
// are therefore listed here instead of coming from BalanceTemplate.
struct XPBalance : BaseBTemplate {
    struct PlayerLevel {
        struct OpenItem {
            enum class type { Map, Vehicle, CareerSeason };

            type OpenType = type::Map;
            // Stored as a number: Map is 0, Vehicle 1 and CareerSeason 2, so reordering them
            // changes what stored data means.
            void Fields(RecordIo& io) { io("OpenType", OpenType, EnumForm::Integer); }
        };

        int level = 0;
        int xpCount = 0;
        std::vector<LootBox::BoxItem> prizes;
        std::vector<OpenItem> openItems;
        KV_FIELDS(level, xpCount, prizes, openItems)
    };

    std::vector<PlayerLevel> data;
    KV_FIELDS(version, data)
};

struct VehicleSetupResource {
    std::int64_t id = 0;
    std::string name;
    int effect = 0;
    KV_FIELDS(id, name, effect)
};

struct VehicleSetupBalance : BalanceTemplate<VehicleSetupResource> {};
struct FreeBoxBalance : BalanceTemplate<VehicleData> {};
struct DailyTasksBalance : BalanceTemplate<VehicleData> {};
struct DetailsBalanceHolder {};
struct StoreItems {};

}  // namespace kv
