/*
 * Draws prizes from a box's groups and adds them to the player's holdings. Drawing and granting
 * are separate steps, and granting saves nothing, so the caller must save once all are granted.
 */
#include "garage/boxes/loot.h"

#include "core/game_manager.h"
#include "data/balance/boxes_balance.h"
#include "data/detail_main_info.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"

namespace kv {

using Enums::ResourceType;

bool MayHold(const LootBox& box, ResourceType resource) {
    const auto matches = [resource](const auto& entry) { return entry.value.resource == resource; };
    // One matching entry in one group is enough, however unlikely it is to be drawn.
    return FindIf(box.prizeList, [&matches](const auto& group) { return FindIf(group, matches) != nullptr; });
}

std::vector<LootPrize> DrawLoot(const LootBox& box, int count) {
    std::vector<LootPrize> prizes;
    for (const auto& group : box.prizeList) {
        // Two boxes with three groups make six draws. Blanks are dropped, so the result may be
        // shorter, or even empty.
        for (LootBox::BoxItem& item : Randomizer<LootBox::BoxItem>(group).GetValues(count)) {
            if (item.resource == ResourceType::nothing) continue;
            if (item.resource == ResourceType::detail) {
                // The balance text becomes an id here, because GrantLoot looks details up by id.
                item.value = DetailMainInfo::GetMainInfoFromString(item.value).GetID();
            }
            prizes.push_back({item.resource, std::move(item.value), nullptr});
        }
    }
    return prizes;
}

void GrantLoot(LootPrize& prize) {
    GameManager& hub = *GameManager::Access;
    PlayerDataManager& inventory = *hub.playerDataManager;
    switch (prize.resource) {
        // An unreadable amount counts as 0.
        case ResourceType::cash: return hub.Player.AddMoney(ParseInt(prize.value).value_or(0));
        case ResourceType::crystals: return hub.Player.AddCrystals(ParseInt(prize.value).value_or(0));
        case ResourceType::detail:
            prize.detail = PlayerDetailData::MakeDetail(DetailMainInfo::GetDetailInfoByID(prize.value));
            // A detail that could not be made is not added, and the prize keeps its null pointer.
            if (prize.detail) inventory.playerDetailData.Add({prize.detail});
            return;
        case ResourceType::vehicle:
            if (const auto model = ParseEnum<Enums::AwalibleVehicles>(prize.value)) {
                inventory.playerVehicleData.AddVehicle(*model, Enums::Setup::Race);
            }
            return;
        default: return;
    }
}

}  // namespace kv
