/*
 * Fills a list card from an owned box and passes that box on to the info panel when its toggle
 * turns on.
 */
#include "garage/boxes/inventory_box_card.h"

#include "core/game_manager.h"
#include "data/inventory/player_box_data.h"
#include "data/support.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "garage/boxes/inventory_box_info.h"

namespace kv {

void InventoryBoxCard::ShowCard(std::shared_ptr<PlayerBox> owned) {
    // A reused card may still be on from its former box.
    toggle->SetOn(false);
    box = std::move(owned);
    const auto entry = GameManager::Access->Support->allBoxes.Find(box->boxType);
    boxName->SetTerm(entry._term);
    boxImage->sprite = entry.icon;
    count->SetText(std::to_string(box->count));
}

void InventoryBoxCard::SelectedStatus(bool selected) {
    // Setting the toggle silently and then firing it gives a single report, whether or not its
    // state changed.
    toggle->SetOnSilently(selected);
    if (selected) toggle->Fire();
}

void InventoryBoxCard::OnToggled(bool isOn) {
    if (isOn) InventoryBoxInfo::OnSelectBox(box);
}

}  // namespace kv
