#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/pool.h"

namespace kv {

class InventoryBoxCard;
class PlayerBox;
class ToggleGroup;

/// A list with a card for each kind of loot box that the player owns.
class BoxCardList : public Component {
public:
    Pool boxesCardsPool;
    Ref<Object> cardsParent;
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
