/*
 * Rebuilds the cards from the player's boxes or drops the cards of one box, and calls `CheckInfo`
 * after either change.
 */
#include "garage/boxes/box_card_list.h"

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/toggle.h"

namespace kv {

void BoxCardList::ClearBoxCards() {
    boxesCardsPool.DespawnAll();
    spawnedBoxes.clear();
}

void BoxCardList::ShowOwnedBoxes() {
    ClearBoxCards();
    for (const auto& box : GameManager::Access->playerDataManager->playerBoxData.data) {
        if (box->count <= 0) continue;
        InventoryBoxCard& card = boxesCardsPool.Spawn();
        spawnedBoxes.emplace_back(card);
        card.toggle->SetGroup(tg.Get());
        card.ShowCard(box);
    }
    CheckInfo();
}

void BoxCardList::RemoveBox(const PlayerBox& box) {
    // Compares addresses, so an equal copy of the box would match no card.
    const auto showsIt = [&box](const Ref<InventoryBoxCard>& card) { return card->box.get() == &box; };
    for (const Ref<InventoryBoxCard>& card : spawnedBoxes) {
        // Hiding comes before the erase, which drops the references that lead to the cards.
        if (showsIt(card)) card->Owner().SetActive(false);
    }
    std::erase_if(spawnedBoxes, showsIt);
    CheckInfo();
}

}  // namespace kv
