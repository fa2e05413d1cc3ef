#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/enums.h"

namespace kv {

class PlayerDetail;
struct LootBox;

/// One thing out of a loot box.
struct LootPrize {
    Enums::ResourceType resource = Enums::ResourceType::nothing;
    std::string value;                     ///< An amount, a detail's id or a model's name.
    std::shared_ptr<PlayerDetail> detail;  ///< The very detail, once it has been granted.
};

bool MayHold(const LootBox& box, Enums::ResourceType resource);
/// One draw from each group for each of `count` boxes, group by group, without the blanks.
std::vector<LootPrize> DrawLoot(const LootBox& box, int count);
/// In memory. A value that cannot be read grants nothing.
void GrantLoot(LootPrize& prize);

}  // namespace kv
