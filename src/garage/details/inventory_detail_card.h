#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

class ColorToggler;
class Image;
class PlayerDetail;
class Text;
class Toggle;

class InventoryItemCard : public Component {
public:
    // Nothing reads these.
    Ref<Object> SelectedItemBorder;
    Ref<Object> NewItemBorder;
};

/// One detail, wherever it is listed: on a car, in the picker, in the inventory or in the shop.
class InventoryDetailCard final : public InventoryItemCard {
public:
    /// A card of the `garage` picker reports to `MyVehicles`, and any other to `InventoryDetailsInfo`.
    InventoryDetailCard& ShowCard(std::shared_ptr<PlayerDetail> detail, bool selected, bool garage);
    void ShowInstalledGarageDetail(std::shared_ptr<PlayerDetail> detail);
    void ShowShopDetail(std::shared_ptr<PlayerDetail> detail);

    /// Selecting reports the detail, even when the card was selected before.
    void SelectedStatus(bool selected);
    void OnToggled(bool state);
    void UpdateProgress();
    void UpdateRating();

    void OnSpawn() {}
    void OnDespawn() { selectedDetail = nullptr; }

    Ref<Object> InstalledStatus;
    Ref<Object> Info;  ///< The badges of class and setup.
    Ref<Toggle> toggle;
    Ref<Text> Setup, Header, PPoints;
    Ref<Image> icon, klass, grade, selectBorder;
    std::vector<Ref<ColorToggler>> UpgradeSteps;  ///< Pressed are the steps not yet bought.

    std::shared_ptr<PlayerDetail> selectedDetail;
    Action onActiveToggle;

    Ref<Text> Class;  ///< Nothing writes it.

private:
    void ShowDetail(std::shared_ptr<PlayerDetail> detail, bool installedBadge, bool infoBadges);
};

}  // namespace kv
