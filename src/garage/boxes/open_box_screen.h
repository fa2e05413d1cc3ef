#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "garage/boxes/box_prize_item.h"
#include "ui/widgets/item_pool.h"

namespace kv {

class RowLayout;
class ScrollView;

/// The overlay on which a loot box's prizes come out one by one. It only shows: they have been granted already.
class OpenBoxScreen final : public Component {
public:
    Ref<CanvasGroup> panel;
    Ref<ScrollView> list;
    ItemPool<BoxPrizeItem> prizePool;
    Ref<Object> GetButton;
    Ref<Object> skipButton;
    Ref<Image> boxImage;  ///< Rattles before each prize.
    Ref<Object> rays;     ///< Turn behind it.

    void Spawn(std::vector<LootPrize> prizes);
    /// Brings the rest out without the pauses.
    void Skip();
    void Close();

    // Nothing reads this.
    Ref<RowLayout> layoutGroup;

private:
    void OnFrame() override;
    void OnDisable() override;
    Routine Reveal(std::vector<LootPrize> prizes);
    Routine Pause(float seconds);
    void ShowGetButton(bool shown);
    void Rattle();

    bool skipping = false;
    Tween fade;
    Tween unfold;
    Tween rattle;
};

}  // namespace kv
