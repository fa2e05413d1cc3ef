#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "garage/boxes/inventory_box_card.h"
#include "ui/widgets/item_pool.h"

namespace kv {

class ToggleGroup;

/// A list with a card for each kind of loot box that the player owns.
class BoxCardList : public Component {
public:
    ItemPool<InventoryBoxCard> boxesCardsPool;
    Ref<ToggleGroup> tg;
    std::vector<Ref<InventoryBoxCard>> spawnedBoxes;

    void RemoveBox(const PlayerBox& box);

protected:
    void ClearBoxCards();
    void ShowOwnedBoxes();

private:
    /// The cards have changed.
    virtual void CheckInfo() = 0;
};

}  // namespace kv
