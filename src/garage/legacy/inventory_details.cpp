#include "garage/legacy/inventory_details.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/toggle.h"
#include "garage/details/inventory_details_info.h"

namespace kv {

void InventoryDetails::UpdateList() {
    pool.DespawnAll();
    spawnedCards.clear();

    PlayerDetails& owned = GameManager::Access->playerDataManager->playerDetailData.data;
    std::stable_sort(owned.begin(), owned.end(),
                     [](const auto& a, const auto& b) { return a->GetRatingSum() < b->GetRatingSum(); });
    for (const auto& detail : owned) {
        if (!detail->installedOn.empty()) continue;
        InventoryDetailCard& card = pool.Spawn();
        card.toggle->SetGroup(tg.Get());
        spawnedCards.emplace_back(card.ShowCard(detail, /*selected=*/false, /*garage=*/false));
    }
    CheckDetailInfo();
}

void InventoryDetails::CheckDetailInfo() {
    inventoryDetailsInfo->Owner().SetActive(pool.SpawnedCount() > 0);
}

void InventoryDetails::UpdateListLight() {
    const auto* card = FindIf(spawnedCards, [](const auto& each) { return each->toggle->IsOn(); });
    if (card) (*card)->ShowCard((*card)->selectedDetail, /*selected=*/true, /*garage=*/false);
}

void InventoryDetails::OnDisable() {
    if (inventoryDetailsInfo) inventoryDetailsInfo->Owner().SetActive(false);
}

}  // namespace kv
