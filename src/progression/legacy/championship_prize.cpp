/*
 * Credits the prize of a won championship as soon as it is shown, then offers twice as much on top
 * for crystals. Both steps go through `GetPrize`, which adds cash and experience, reports them and
 * saves. `Show` credits on each call, so it must run once per win.
 */
#include "progression/legacy/championship_prize.h"

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/shop/fast_crystalls.h"
#include "progression/championship_catalogue.h"
#include "services/analytics/analytics_manager.h"
#include "ui/widgets/prize_pool.h"

namespace kv {

void ChampionshipPrize::Show(const GameSessionSettings& session) {
    ChampionshipIcon->sprite = GameManager::Access->championshipSprite;
    moneyPrize->SetText(std::to_string(session.championship->moneyPrize));
    xpPrize->SetText(std::to_string(session.championship->xpPrize));
    crystalsToPay->SetText(std::to_string(session.chSkipPrice));
    // The texts above come from `session`, but the credit reads the hub's settings, so both must
    // describe the same championship.
    GetPrize(1, CashSource::championship_win, XpSource::win_championship);
}

void ChampionshipPrize::GetDoublePrize() {
    if (wasDone) return;

    GameManager& hub = *GameManager::Access;
    const int price = hub.settings.chSkipPrice;
    // Without enough crystals nothing is granted; the shop opens, and once crystals are added this
    // method starts over.
    if (!hub.Player.PayCrystals(price)) {
        fastCrystalls->source = FastCrystalls::Source::double_championship;
        fastCrystalls->Open(price);
        fastCrystalls->OnAdded = [this] { GetDoublePrize(); };
        return;
    }
    hub.AnalyticsManager->OnPlayerSpendCrystals(
        VORLAN::AnalyticsManager::ParameterSpendPurposeTypes::double_championship_prize, hub.settings.championshipID,
        price);
    // Comes on top of the single prize from `Show`: for a money prize of 1000, 1000 then and 2000
    // now, 3000 together.
    GetPrize(2, CashSource::championship_double_prize, XpSource::double_championship);
    // Just the effect depends on the pool; the cash is already credited.
    if (prizePool) prizePool->ShowMoneyPrize(doublemoneysource->Transform().ScreenPosition());
    DoubleButton->interactable = false;
    wasDone = true;
}

void ChampionshipPrize::GetPrize(int times, CashSource cashSource, XpSource xpSource) {
    GameManager& hub = *GameManager::Access;
    const int cash = times * hub.settings.championship->moneyPrize;
    const int xp = times * hub.settings.championship->xpPrize;
    hub.Player.AddMoney(cash);
    hub.AnalyticsManager->OnPlayerGotCash(cashSource, cash);
    // The booster is left out here and in the report below, so that both give the same amount.
    hub.Player.AddXPWithoutBoost(xp);
    hub.AnalyticsManager->OnPlayerGotXP(xp, xpSource, /*doApplyBooster=*/false);
    hub.SaveProgress();
}

}  // namespace kv
