#pragma once

#include "garage/boxes/box_card_list.h"
#include "garage/boxes/inventory_box_info.h"

namespace kv {

/// A list of box cards by itself, which selects none of them. `Inventory` replaced it.
class InventoryBoxes final : public BoxCardList {
public:
    Ref<InventoryBoxInfo> boxInfo;  ///< Shown while there are cards.

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckInfo() override;
};

}  // namespace kv
