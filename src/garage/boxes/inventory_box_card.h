#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace kv {

class Image;
class PlayerBox;
class Text;
class Toggle;

/// All the owned loot boxes of one kind, in a list.
class InventoryBoxCard final : public Component {
public:
    Ref<Text> boxName;
    Ref<Text> count;
    Ref<Image> boxImage;
    Ref<Toggle> toggle;
    std::shared_ptr<PlayerBox> box;

    void ShowCard(std::shared_ptr<PlayerBox> owned);
    /// Selecting reports the box, even when the card was selected before.
    void SelectedStatus(bool selected);
    void OnToggled(bool isOn);

    void OnSpawn() {}
    void OnDespawn() { box = nullptr; }
};

}  // namespace kv
