#pragma once

#include <vector>

#include "engine/math/math.h"
#include "garage/shop/timed_popup.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

class FastCrystalls;
class RectTransform;
class Text;

/// The pop-up for a purchase that the player's cash does not cover: it exchanges crystals, or makes up a small
/// shortfall for a video. Set `source`, call `Open` with the full price, and then set `OnAdded` to the purchase.
class FastCash final : public TimedPopup {
public:
    using Source = VORLAN::AnalyticsVocabulary::ParameterFastSourceType;

    Ref<Text> headerText;  ///< The missing cash.
    Ref<Text> extraCashCount;
    Ref<Object> extraCash;  ///< The video offer.
    Ref<Object> window45;   ///< Each window offers the packs that cover a range of shortfalls, the smallest first.
    Ref<Object> window3;
    Ref<Object> window2;
    Ref<Object> window1;
    Ref<FastCrystalls> fastCrystalls;

    Action OnAdded;  ///< Runs after a top-up, once the pop-up has closed, and may open it again.
    Action OnClose;
    Source source = Source::styling;

    void Open(int price);
    /// Buys the cash pack that costs that many crystals.
    void AddMoney(int crystals);
    void GetExtraCash();
    void Close();
    /// Closes without a report.
    void CloseCash();

    // Nothing reads these.
    std::vector<Ref<RectTransform>> prizeIcons;
    void FindIcons();
    Vec2 GetMoneyIconPosition(int cash) const;

private:
    void AskForCrystals(int crystals);
    void GrantExtraCash();

    int _missingAmount = 0;
    int _purchasePrice = 0;
    bool _moneyAdded = false;
    bool _crystalsAdded = false;
};

}  // namespace kv
