/*
 * Tries to take a payment from the player and, when that fails, opens the matching top-up pop-up
 * with the purchase as its retry.
 */
#include "garage/paying.h"

#include "core/game_manager.h"
#include "garage/shop/fast_cash.h"
#include "garage/shop/fast_crystalls.h"
#include "ui/menus/garage_ui.h"

namespace kv {
namespace {

template <class Popup>
void OfferTopUp(Popup& popup, int price, TopUpSource source, Action retry) {
    // The source is set first because `Open` reports it; the retry comes last because the crystal
    // pop-up's `Open` clears its callbacks.
    popup.source = source;
    popup.Open(price);
    popup.OnAdded = std::move(retry);
}

}  // namespace

bool PayCashOrTopUp(GarageUI& router, int price, TopUpSource source, Action retry) {
    const bool paid = GameManager::Access->Player.BuyItem(price);
    if (!paid) OfferTopUp(*router.fastCash, price, source, std::move(retry));
    return paid;
}

bool PayCrystalsOrTopUp(GarageUI& router, int price, TopUpSource source, Action retry) {
    const bool paid = GameManager::Access->Player.PayCrystals(price);
    if (!paid) OfferTopUp(*router.fastCrystalls, price, source, std::move(retry));
    return paid;
}

}  // namespace kv
