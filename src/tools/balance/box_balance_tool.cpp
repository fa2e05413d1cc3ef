/*
 * Fills a table with a single daily box, made of two weighted prize groups and a free prize, and
 * writes it out as JSON.
 */
#include "tools/balance/box_balance_tool.h"

namespace kv {

void BoxBalanceTool::Generate() {
    using enum Enums::ResourceType;
    // The outer number is the weight: crystals have 10 against 5 for nothing.
    const Weighted<LootBox::BoxItem> currency{{{crystals, "10"}, 10}, {{nothing, ""}, 5}};
    const Weighted<LootBox::BoxItem> engine{{{Enums::ResourceType::detail, "Engine.K1"}, 2}};
    const Weighted<LootBox::BoxItem> freePrize{{{cash, "100"}, 10}};

    boxesBalance.version = kTableVersion;
    boxesBalance.data = {{.boxType = Enums::BoxType::daily_1, .prizeList = {currency, engine}, .prizeFree = freePrize}};
    WriteToJSON(boxesBalance);
}

}  // namespace kv
