/*
 * Shows the selected box and opens the whole stack of it: the loot is drawn, granted and saved
 * before the reveal begins, so the reveal has no say in what the player gets.
 */
#include "garage/boxes/inventory_box_info.h"

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/boxes/inventory.h"
#include "garage/boxes/open_box_screen.h"

namespace kv {

void InventoryBoxInfo::SelectBox(std::shared_ptr<PlayerBox> box) {
    playerBox = std::move(box);
    const auto entry = GameManager::Access->Support->allBoxes.Find(playerBox->boxType);
    boxImage->sprite = entry.icon;
    boxName->SetTerm(entry._term);
    BoxDescription->SetTerm(entry._description);
    for (const Ref<BoxPrizeListItem>& row : boxPrizeListItems) {
        row->Owner().SetActive(MayHold(*playerBox->LootBoxRef, row->resource));
    }
}

void InventoryBoxInfo::OpenBox() {
    if (!playerBox || playerBox->count <= 0) return;

    // Removing its card selects another box.
    const std::shared_ptr<PlayerBox> opened = playerBox;
    // Copied before the card is removed, since selecting another box changes this panel's sprite.
    openBoxScreen->boxImage->sprite = boxImage->sprite;
    prizeList = DrawLoot(*opened->LootBoxRef, opened->count);
    // By reference, because granting a detail stores it in the prize, and the reveal needs that
    // very detail.
    for (LootPrize& prize : prizeList) GrantLoot(prize);

    // The later steps use `opened`, as `playerBox` may already be another box.
    inventory->RemoveBox(*opened);
    GameManager::Access->playerDataManager->playerBoxData.RemoveBox(*opened);
    GameManager::Access->SaveProgress();
    openBoxScreen->Spawn(prizeList);
}

void InventoryBoxInfo::GetPrizes() {
    openBoxScreen->Close();
    GameManager::Access->SaveProgress();
}

}  // namespace kv
