#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

class ColorToggler;
class Image;
class Inventory;
class PlayerDetail;
class Text;

/// The inventory's panel for the selected detail, which can be upgraded or sold there.
class InventoryDetailsInfo final : public Component {
public:
    using DetailSelect = Event<std::shared_ptr<PlayerDetail>>;

    static inline DetailSelect OnDetailSelected;
    static void OnSelectDetail(std::shared_ptr<PlayerDetail> detail) { OnDetailSelected.Raise(std::move(detail)); }

    void SelectDetail(std::shared_ptr<PlayerDetail> detail);
    /// Does nothing when the cash is short.
    void Upgrade();
    /// Sells the detail, after asking.
    void Terminate();

    Ref<Inventory> inventory;
    /// The parent of each is hidden while its rating is 0.
    Ref<Text> accelerationEffect, maxSpeedEffect, controlEffect, stabilityEffect;
    Ref<Text> gradeText, descText, upgradePrice;
    Ref<Object> UpgradeButton;
    Ref<Image> gradeColor;
    std::vector<Ref<ColorToggler>> upgCount;  ///< Pressed are the steps not yet bought.

    std::shared_ptr<PlayerDetail> selectedDetail;

    Ref<Text> terminatePrize;  ///< Nothing writes it.

private:
    void OnEnable() override { Listen(OnDetailSelected, &InventoryDetailsInfo::SelectDetail); }
};

}  // namespace kv
