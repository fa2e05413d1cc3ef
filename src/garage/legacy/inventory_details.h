#pragma once

#include "garage/details/inventory_detail_card.h"
#include "ui/widgets/item_pool.h"

namespace kv {

class InventoryDetailsInfo;
class ToggleGroup;

/// A stand-alone list of the free details, weakest first.
class InventoryDetails final : public Component {
public:
    void UpdateList();
    /// Shows the panel only while there is a card.
    void CheckDetailInfo();
    /// Redraws the selected card.
    void UpdateListLight();

    ItemPool<InventoryDetailCard> pool;
    Ref<ToggleGroup> tg;
    Ref<InventoryDetailsInfo> inventoryDetailsInfo;
    std::vector<Ref<InventoryDetailCard>> spawnedCards;

private:
    void OnEnable() override { UpdateList(); }
    void OnDisable() override;
};

}  // namespace kv
