/*
 * Refreshes a plain list of box cards when it is enabled or the counts change, and shows the info
 * panel only beside a list that has cards.
 */
#include "garage/boxes/legacy/inventory_boxes.h"

#include "core/game_events.h"
#include "engine/scene/object.h"

namespace kv {

void InventoryBoxes::OnEnable() {
    Listen(GameEvents::OnBoxCountChanged, [this] { ShowOwnedBoxes(); });
    ShowOwnedBoxes();
}

void InventoryBoxes::OnDisable() {
    if (boxInfo) boxInfo->Owner().SetActive(false);
}

void InventoryBoxes::CheckInfo() {
    boxInfo->Owner().SetActive(!spawnedBoxes.empty());
}

}  // namespace kv
