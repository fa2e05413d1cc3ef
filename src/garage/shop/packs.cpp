/*
 * Holds the contents of the real-money bundles and carries out the shared steps of a sale: adding
 * goods to the player's profile, reporting them to analytics and entering the purchase in the
 * history. Nothing here tests product.purchaseComplete, so callers must do so first. Nothing here
 * calls SaveProgress either, so the caller saves after the last step.
 */
#include "garage/shop/packs.h"

#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "garage/shop/hub_access.h"
#include "services/purchases/product.h"
#include "ui/widgets/game_notification.h"

namespace kv::Packs {

using namespace Shop;

namespace {

using Box = Words::ParameterBoxSourceTypes;
using Resource = Words::ParameterResourceSourceTypes;
using Booster = Words::ParameterBoosterSourceTypes;

}  // namespace

// The second row, for example, gives no cash, 180 crystals, 720 booster hours and 3 box picks. A
// row without booster hours can leave out the booster source, since GrantBundle reads it only when
// there are hours to grant.
const std::array<Bundle, 3> kShopOffers{{
    {100'000, 60, 0, 1, 3.0f, Box::special_offer_1, Resource::special_offer_1},
    {0, 180, 720, 3, 6.0f, Box::special_offer_2, Resource::special_offer_2, Booster::special_offer_2},
    {500'000, 300, 720, 3, 10.0f, Box::special_offer_3, Resource::special_offer_3, Booster::special_offer_3},
}};

const std::array<Bundle, 3> kStarterPacks{{
    {10'000, 0, 24, 1, 1.0f, Box::starter_pack, Resource::starter_pack, Booster::starter_pack},
    {100'000, 80, 0, 1, 3.0f, Box::starter_pack2, Resource::starter_pack2},
    {250'000, 120, 0, 3, 6.0f, Box::starter_pack3, Resource::starter_pack3},
}};

int IndexByPrice(const Table& table, int crystals) {
    return IndexIf(table, [crystals](const Pack& pack) { return pack.price == crystals; });
}

int CrystalPackIndex(int crystals) {
    // Each id in kCrystalPacks must be known to Products::Find, whose result is used unchecked.
    return IndexIf(Products::kCrystalPacks,
                   [crystals](std::string_view id) { return Products::Find(id)->payoutQuantity == crystals; });
}

void GrantBooster(int count, bool minutes) {
    Player().AddBoostTime(count, minutes);
    if (Hub().Notifications) Hub().Notifications->ShowBoostNotification(count, minutes);
}

void GrantBundle(const Bundle& bundle) {
    // Empty parts are skipped, so analytics gets no report of a zero grant.
    if (bundle.cash > 0) {
        Player().AddMoney(bundle.cash);
        Analytics().OnPlayerGotCash(bundle.resourceSource, bundle.cash);
    }
    if (bundle.crystals > 0) {
        Player().AddCrystals(bundle.crystals);
        Analytics().OnPlayerGotCrystals(bundle.resourceSource, bundle.crystals);
    }
    if (bundle.boosterHours > 0) {
        GrantBooster(bundle.boosterHours, /*minutes=*/false);
        Analytics().OnPlayerGotBooster(bundle.boosterHours, bundle.boosterSource);
    }
}

void RecordPurchase(const Product& product, float cost, Words::ParameterPurchaseSourceTypes source) {
    const VORLAN::StorePurchase entry{product.id, cost, WallClock::Now().ToBinary()};
    Hub().DataManager->Data().purchaseHistory.push_back(entry);
    Analytics().OnPurchase(entry, source);
    Analytics().Purchase(product);
}

float CrystalPackCost(int crystals) {
    const int index = CrystalPackIndex(crystals);
    return index < 0 ? 0.0f : Products::Find(Products::kCrystalPacks[index])->price;
}

void GrantCrystalPack(const Product& product, Words::ParameterPurchaseSourceTypes source) {
    Player().AddCrystals(product.payoutQuantity);
    // A size the shop does not list still pays out its crystals; only the recorded cost falls to
    // 0.
    RecordPurchase(product, CrystalPackCost(product.payoutQuantity), source);
}

}  // namespace kv::Packs
