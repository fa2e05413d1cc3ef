/*
 * Plain data records with default values and no behaviour of their own: one derived from
 * PlayerDataItem, and a small family of structs that get their object type and UID from a common
 * base.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/inventory/player_data_items.h"

// Layouts of inventory records that no container holds.

namespace kv {

class PlayerVehicleSetupResourceData : public PlayerDataItem {
public:
    std::int64_t ID = 0;
    std::int64_t DateAdded = 0;
    int ResourceId = 0;
    std::int64_t insttalledOn = 0;
    int status = 0;
};

namespace InventoryData {

struct InventoryItem {
    Enums::InventoryObjectType inventoryObjectType = Enums::InventoryObjectType::Detail;
    std::int64_t UID = 0;
};

// A default-constructed box still carries the base's object type, Detail, until someone sets it.
struct InventoryBox : InventoryItem {
    struct BoxItem {
        Enums::ResourceType resource = Enums::ResourceType::nothing;
        int amount = 0;
        std::string name;
        int probability = 10;
    };

    Enums::BoxType boxType = Enums::BoxType::free;
    int Discount = 15;
    int Price = 15;
    std::vector<BoxItem> boxItems;
};

// Adds no field, so it differs from InventorySetupResource by type alone.
struct InventoryDetail : InventoryItem {};
struct InventorySetupResource : InventoryItem {};

}  // namespace InventoryData
}  // namespace kv
