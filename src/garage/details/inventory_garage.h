#pragma once

#include "data/enums.h"
#include "garage/details/inventory_detail_card.h"
#include "ui/widgets/item_pool.h"

namespace kv {

class PlayerVehicle;
class ScreenFadeAnimation;
class ToggleGroup;

/// The garage's detail picker.
class InventoryGarage final : public Component {
public:
    /// Lists the installed detail of that type and selects it; then the free ones that fit the car, best first.
    void ShowDetails(Enums::DetailType detailType, const PlayerVehicle& currentVehicle);

    Ref<Text> header;
    Ref<Image> inventoryIcon;
    Ref<Object> emptyHint;  ///< Shown when no free detail fits.
    Ref<ScreenFadeAnimation> anim;
    ItemPool<InventoryDetailCard> pool;
    Ref<ToggleGroup> toggleGroup;
    std::vector<Ref<InventoryDetailCard>> detailCards;
};

}  // namespace kv
