#pragma once

#include <vector>

#include "engine/math/math.h"
#include "garage/shop/timed_popup.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

class RectTransform;
class Text;
struct Product;

/// The pop-up for a purchase that the player's crystals do not cover: it sells crystal packs for real money.
/// Set `source`, call `Open` with the full price, and then set `OnAdded` to the purchase.
class FastCrystalls final : public TimedPopup {
public:
    using Source = VORLAN::AnalyticsVocabulary::ParameterFastSourceType;

    Ref<Text> headerText;  ///< The missing crystals.
    Ref<Object> window6;   ///< Each window offers the packs that cover a range of shortfalls, the smallest first.
    Ref<Object> window5;
    Ref<Object> window4;
    Ref<Object> window3;
    Ref<Object> window2;
    Ref<Object> window1;

    Action OnAdded;  ///< Runs after a top-up, once the pop-up has closed, and may open it again.
    Action OnClose;  ///< Runs when it closes without one.
    Source source = Source::styling;

    /// Clears both callbacks.
    void Open(int price);
    void AddCrystals(const Product& product);
    void Close();
    void CloseCrystalls();

    // Nothing reads these.
    std::vector<Ref<RectTransform>> prizeIcons;
    Vec2 GetCrystallIconPosition(int crystals) const;

private:
    void Dismiss();

    bool _crystalsAdded = false;
};

}  // namespace kv
