#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class Image;

/// A fixed set of reward bursts for each currency. When all of them are in flight, a reward shows none.
class PrizePool final : public Component {
public:
    /// Inactive objects with a `PlusResourseEffect`.
    std::vector<Ref<Object>> moneyPrize;
    std::vector<Ref<Object>> CrystalPrize;

    /// `startPoint` is in screen pixels, as `RectTransform::ScreenPosition` gives it.
    void ShowMoneyPrize(Vec2 startPoint);
    void ShowCrystalsPrize(Vec2 startPoint);
};

/// An image that shows cash or a crystal.
class PrizeIcon final : public Component {
public:
    Ref<Image> icon;
    Sprite CashSprite;
    Sprite CrystalSprite;

    void SetCashSprite();
    void SetCrystalSprite();
};

}  // namespace kv
