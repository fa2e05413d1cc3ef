/*
 * Sells the shop's goods for crystals, videos or real money. Crystal purchases go through Pay,
 * which either takes the price or sends the player to the crystal page; real-money ones go through
 * WasBought, which reports the attempt and stops it if it was not completed. After that come the
 * goods and the analytics reports. Source and Timer go with the shop's click and purchase reports,
 * so they must be right before a purchase starts. Detail offers are handled apart, from
 * CheckDetails on.
 */
#include "garage/shop/store_new.h"

#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "garage/boxes/boxes.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/packs.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "services/purchases/product.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/horizontal_toggler.h"
#include "ui/widgets/prize_pool.h"

namespace kv {

using namespace Shop;

namespace {

using Purpose = Words::ParameterSpendPurposeTypes;

// Seconds for which a bought offer's panel stays active after the shop has scrolled away from it.
constexpr float kOfferHideDelay = 0.2f;

int OffersBought() {
    int count = 0;
    for (const VORLAN::StorePurchase& purchase : Hub().DataManager->Data().purchaseHistory) {
        // Matches when the saved id contains an offer's id anywhere, so an id with a prefix counts
        // too. Each purchase adds at most 1, but buying the same offer twice adds 2.
        const auto named = [&purchase](std::string_view id) { return purchase.id.find(id) != std::string::npos; };
        if (FindIf(Products::kShopOffers, named)) ++count;
    }
    return count;
}

}  // namespace

void StoreNew::OnEnable() {
    SetShopOffer();
    CheckDetails();
}

void StoreNew::OnFrame() {
    if (_isTimerOn) Timer += Time::RealDelta();
}

// Also clears the time, so reports that need it must be sent before this.
void StoreNew::StopTimer() {
    _isTimerOn = false;
    Timer = 0.0f;
}

// For crystals

bool StoreNew::Pay(int crystals, std::string_view productId) {
    if (Player().PayCrystals(crystals)) return true;

    // The failed purchase leads the player to where crystals are sold. Callers must return at
    // once, as nothing was paid.
    horizontalToggler->SetScrollOnPage(kCrystalPage);
    Analytics().OnShopProductClicked(source, Timer, productId);
    return false;
}

void StoreNew::AddMoney(int crystals) {
    // The price doubles as the key: 40 finds index 1, which gives 100,000 cash and the second
    // money icon. The icons must therefore stay in the order of the kCash table. An unknown price
    // charges nothing.
    const int index = Packs::IndexByPrice(Packs::kCash, crystals);
    if (index < 0) return;
    const Packs::Pack& pack = Packs::kCash[index];
    if (!Pay(crystals, pack.productId)) return;

    Player().AddMoney(pack.amount);
    garageUI->prizePool->ShowMoneyPrize(moneyIcons[index]->ScreenPosition());
    Analytics().OnShopProductPurchased(source, Timer, pack.productId);
    Analytics().OnPlayerSpendCrystals(Purpose::shop_cash, pack.productId, crystals);
    Analytics().OnPlayerGotCash(Words::ParameterResourceSourceTypes::shop_crystals_to_cash, pack.amount);
    Hub().SaveProgress();
}

void StoreNew::AddBooster(int crystals) {
    const int index = Packs::IndexByPrice(Packs::kBoosters, crystals);
    if (index < 0) return;
    const Packs::Pack& pack = Packs::kBoosters[index];
    if (!Pay(crystals, pack.productId)) return;

    Packs::GrantBooster(pack.amount, /*minutes=*/false);
    SoundPalette::PlaySound(Sounds::kReward);
    Analytics().OnPlayerSpendCrystals(Purpose::xp_booster_shop, pack.productId, crystals);
    Analytics().OnShopProductPurchased(source, Timer, pack.productId);
    Analytics().OnPlayerGotBooster(pack.amount, Words::ParameterBoosterSourceTypes::shop);
    Hub().SaveProgress();
}

void StoreNew::BuyLootBox(Enums::BoxType type, int crystals) {
    // Room is checked before payment, or the player could pay for a box that has no place to go.
    if (!Hub().playerDataManager->playerBoxData.HasRoomFor(type)) return;
    if (!Pay(crystals, EnumName(Purpose::medium_box))) return;

    Hub().playerDataManager->playerBoxData.AddBox(type);
    SoundPalette::PlaySound(Sounds::kReward);
    Hub().SaveProgress();
}

void StoreNew::GetSmallBox() {
    BuyPrizeBox(kSmallBoxPrice, 1, Purpose::medium_box);
}

void StoreNew::GetBigBox() {
    BuyPrizeBox(kBigBoxPrice, Boxes::kMostPicks, Purpose::big_box);
}

void StoreNew::BuyPrizeBox(int crystals, int picks, Purpose product) {
    if (!Pay(crystals, EnumName(product))) return;

    // The source is set first, so that it is in place when the box is shown.
    boxes->Source = Boxes::BoxSource::shop;
    boxes->ShowBox(picks);
    Analytics().OnShopProductPurchased(source, Timer, EnumName(product));
    Analytics().OnPlayerSpendCrystals(product, EnumName(product), crystals);
}

void StoreNew::GetFreeBox() {
    Analytics().OnVideoAdStarted(Words::ParameterVideoAdPurposeType::small_box);
    // The callback holds the box picker rather than the shop, so it does not depend on the shop
    // when the video ends. If the picker is gone, no box is shown and no completion is reported.
    Hub().ShowVideo([picker = boxes] {
        if (!picker) return;
        picker->Source = Boxes::BoxSource::shop;
        picker->ShowFreeBox(1);
        Analytics().OnVideoAdCompleted(Words::ParameterVideoAdPurposeType::small_box);
    });
}

// For real money

bool StoreNew::WasBought(const Product& product) {
    if (product.purchaseComplete) {
        Analytics().OnShopProductPurchased(source, Timer, product.id);
    } else {
        Analytics().OnShopProductClicked(source, Timer, product.id);
    }
    return product.purchaseComplete;
}

void StoreNew::AddCrystals(const Product& product) {
    if (!WasBought(product)) return;

    Packs::GrantCrystalPack(product, Words::ParameterPurchaseSourceTypes::shop);
    // A size that is not listed gives -1, and max turns that into the first icon, so the prize
    // still has a place to fly from.
    const int pack = std::max(Packs::CrystalPackIndex(product.payoutQuantity), 0);
    garageUI->prizePool->ShowCrystalsPrize(crystalIcons[pack]->ScreenPosition());
    Analytics().OnPlayerGotCrystals(Words::ParameterResourceSourceTypes::shop_money_to_crystals,
                                    product.payoutQuantity);
    Hub().SaveProgress();
}

void StoreNew::SetShopOffer() {
    horizontalToggler->tabs2.front()->Owner().SetActive(!SpecialOfferPurchasedNow);
    horizontalToggler->SetScrollOnPage(SpecialOfferPurchasedNow ? 1 : 0);
    // The number of offers bought picks the panel: none shows the first, one the second, and two
    // or more the third. This only activates a panel; GrantOffer hides the bought one.
    if (!SpecialOfferPurchasedNow) ShopOffers[std::min(OffersBought(), Count(ShopOffers) - 1)]->SetActive(true);
}

void StoreNew::GrantOffer(int index, const Product& product) {
    if (!WasBought(product)) return;

    const Packs::Bundle& offer = Packs::kShopOffers[index];
    Packs::GrantBundle(offer);
    // The history entry must come before the save, since OffersBought counts the history to choose
    // the offer next time.
    Packs::RecordPurchase(product, offer.cost, Words::ParameterPurchaseSourceTypes::shop);
    boxes->Source = offer.boxSource;
    boxes->ShowBox(offer.picks);
    Hub().SaveProgress();

    // Set before SetShopOffer, which then hides the offers tab and scrolls to page 1 instead of
    // showing the next offer.
    SpecialOfferPurchasedNow = true;
    SetShopOffer();
    // Holds the panel by itself and tests it, as it may be gone by the time the delay has passed.
    const auto hide = [panel = ShopOffers[index]] {
        if (panel) panel->SetActive(false);
    };
    Hub().InvokeFunction(hide, kOfferHideDelay, /*realtime=*/true);
}

}  // namespace kv
