/*
 * Finds a loot box among the table's rows by its box type.
 */
#include "data/balance/boxes_balance.h"

namespace kv {

const LootBox* BoxesBalance::Find(Enums::BoxType boxType) const {
    return FindIf(data, [boxType](const LootBox& box) { return box.boxType == boxType; });
}

}  // namespace kv
