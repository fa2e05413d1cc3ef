#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "garage/boxes/loot.h"

namespace kv {

class Image;
class Inventory;
class OpenBoxScreen;
class PlayerBox;
class Text;

/// The line of the box panel that names one kind of prize.
class BoxPrizeListItem final : public Component {
public:
    Enums::ResourceType resource = Enums::ResourceType::nothing;
    Ref<Text> value;
};

/// The inventory's panel for the selected kind of loot box, from which they are opened.
class InventoryBoxInfo final : public Component {
public:
    using BoxSelect = Event<std::shared_ptr<PlayerBox>>;

    static inline BoxSelect OnBoxSelected;
    static void OnSelectBox(std::shared_ptr<PlayerBox> box) { OnBoxSelected.Raise(std::move(box)); }

    Ref<Inventory> inventory;
    Ref<Image> boxImage;
    Ref<Text> boxName;
    Ref<Text> BoxDescription;
    Ref<OpenBoxScreen> openBoxScreen;
    std::vector<Ref<BoxPrizeListItem>> boxPrizeListItems;

    std::shared_ptr<PlayerBox> playerBox;
    std::vector<LootPrize> prizeList;  ///< Of the last opening.

    void SelectBox(std::shared_ptr<PlayerBox> box);
    /// Opens every box of the kind. They are used up, and their prizes granted and saved, before any is shown: so
    /// however the reveal ends, the player has exactly one draw.
    void OpenBox();
    /// Ends the reveal.
    void GetPrizes();

    // No button is bound to these.
    void ShowFullProbabilityInfo() {}
    void OpenBoxes() {}

private:
    void OnEnable() override { Listen(OnBoxSelected, &InventoryBoxInfo::SelectBox); }
};

}  // namespace kv
