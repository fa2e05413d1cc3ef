#pragma once

#include "engine/scene/component.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

class Button;
class FastCrystalls;
class FinishMenu;
class Image;
class PrizePool;
class Text;
struct GameSessionSettings;

/// The older finish screen's panel for a championship that has just been won.
class ChampionshipPrize final : public Component {
public:
    Ref<FinishMenu> finishMenu;
    Ref<PrizePool> prizePool;  ///< The race canvas's.
    Ref<Image> ChampionshipIcon;
    Ref<Image> doublemoneysource;  ///< Where the cash of the double prize flies from.
    Ref<Text> moneyPrize;
    Ref<Text> xpPrize;
    Ref<Text> crystalsToPay;
    Ref<FastCrystalls> fastCrystalls;
    Ref<Button> DoubleButton;

    /// Shows the prize, and credits it.
    void Show(const GameSessionSettings& session);
    /// Once: for the championship's skip price, twice the prize on top.
    void GetDoublePrize();

private:
    using CashSource = VORLAN::AnalyticsVocabulary::ParameterResourceSourceTypes;
    using XpSource = VORLAN::AnalyticsVocabulary::ParameterXPSourceTypes;

    static void GetPrize(int times, CashSource cashSource, XpSource xpSource);

    bool wasDone = false;
};

}  // namespace kv
