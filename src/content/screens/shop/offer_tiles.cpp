/*
 * Builds the tiles and cards that show what is for sale. A pack function looks up its pack by
 * index, gets a bare tile from BuildOfferTile, fills in the title and the note, and adds a price
 * strip; cash and crystals may also get a discount chip. The pack tiles do nothing when tapped
 * until the caller binds their button, which for real money is done through BindPurchase.
 * BundleContents is apart from this, as its cards only show things and have no buttons.
 */
#include "content/screens/shop/offer_tiles.h"

#include <fmt/format.h>

#include "content/screens/shop/goods_pictures.h"
#include "data/balance/balance_manager.h"
#include "data/balance/store_balance.h"
#include "engine/base/containers.h"
#include "garage/shop/packs.h"
#include "garage/shop/price_tag.h"
#include "services/purchases/product.h"
#include "services/purchases/purchase_manager.h"
#include "ui/widgets/buttons.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kStripHeight = 76.0f;

// The bar at the foot of a tile that holds its price. It returns the row inside the bar, so
// whatever the caller adds ends up centred in it.
Node<Image> Strip(Object& tile, Color color) {
    const auto strip = Fill(tile, Lerp(kWindow, color, 0.18f), kControlRadius).Height(kStripHeight);
    strip->borderWidth = 2.0f;
    strip->borderColor = color.WithAlpha(0.6f);
    return strip.Row(kTight, {kTight, 0.0f}, Align::Center);
}

/// Says how much the Store balance takes off the pack, compared with the smallest.
template <class Entries>
void AddSaving(const OfferTile& tile, const Entries& entries, int amount) {
    // The entry is found by amount and not by index, so the balance table may have another order
    // or length than the packs. With no matching entry, or a discount of zero or less, the tile
    // gets no chip. A discount of 20 reads "-20%".
    const auto* entry = FindIf(entries, [amount](const auto& each) { return each.Amount == amount; });
    if (entry == nullptr || entry->Discount <= 0) return;

    const auto chip = entry->Stared ? Chip(tile.button, {}, kAccent, kOnAccent) : Chip(tile.button, {});
    chip.Floating().Place(Align::TopRight, Vec2(-12.0f), {0.0f, 40.0f}).Fit(true, false);
    chip->SetText(fmt::format("-{}%", entry->Discount));
}

// Builds the key of a text and not the text itself: 2 hours give "shop.hours.2". Each duration in
// use therefore needs its own entry in the texts.
std::string BoosterTerm(int hours) {
    return fmt::format("shop.hours.{}", hours);
}

}  // namespace

Node<Image> Glow(Object& parent, Color color, float size) {
    // The soft shadow of a mere speck.
    const auto glow = Fill(parent, color.WithAlpha(0.5f), Image::kRound).Place(Align::Center, {}, Vec2(2.0f));
    // The visible light is this shadow, which spreads by `size`, while the disc that casts it
    // stays 2 wide.
    glow->shadow = {color, {}, size};
    return glow;
}

// The button sits on the panel itself, so the whole tile can be tapped. The stage takes the height
// that the texts leave. As the tile is a column, a price strip added afterwards lands below the
// note.
OfferTile BuildOfferTile(Object& parent, Sprite picture, Color color) {
    const auto tile = Panel(parent, "Offer").Tint(Lerp(kWindow, color, 0.16f)).Column(4.0f, kGap);
    tile->gradientTo = Lerp(kWindow, kNight, 0.5f);
    auto& button = tile.Add<MyButton>();

    const auto stage = Box(tile, "Stage").Flexible();
    Glow(stage, color, 150.0f);
    const auto image = Picture(stage, std::move(picture));
    const auto title = Heading(tile).Centered();
    const auto note = Caption(tile).Centered().Height(42.0f).Aligned(Align::Top);
    return {button, image, title, note};
}

void AddPriceStrip(Object& tile, Currency currency, int price) {
    const auto amount = Price(Strip(tile, ColorOf(currency)), currency, kButtonSize);
    amount->SetText(std::to_string(price));
    // The tag goes on the same object as the amount, next to the text it has to colour. It gets
    // both colours here, because the affordable one depends on the currency.
    auto& tag = amount->Owner().Add<PriceTag>();
    tag.price = price;
    // The tag knows just two cases: a currency other than crystals counts as not being in
    // crystals.
    tag.inCrystals = currency == Currency::Crystals;
    tag.affordable = ColorOf(currency);
    tag.tooDear = kBad;
}

// The text comes from the product, currency included, and there is no PriceTag, since the game has
// no balance of real money to compare with.
void AddMoneyStrip(Object& tile, const Product& product) {
    Heading(Strip(tile, kAccent)).TypeSize(kButtonSize).Tint(kAccent)->SetText(product.PriceText());
}

void AddVideoStrip(Object& tile) {
    IconLabel(Strip(tile, kSilver), "play-circle", "shop.video", kText, kButtonSize)->bold = true;
}

// `index` picks both the pack and the tier of its picture, so the table has to run from the
// smallest pack to the largest and may not be longer than the picture has tiers.
OfferTile CashPackTile(Object& parent, int index) {
    const Packs::Pack& pack = Packs::kCash.at(index);
    const OfferTile tile = BuildOfferTile(parent, CashPicture(index), kCash);
    tile.title.Tint(kCash)->SetText(std::to_string(pack.amount));
    tile.note->SetTerm("shop.cash");
    AddPriceStrip(tile.button, Currency::Crystals, pack.price);
    AddSaving(tile, BalanceManager::Store().cash, pack.amount);
    return tile;
}

OfferTile BoosterPackTile(Object& parent, int index) {
    const Packs::Pack& pack = Packs::kBoosters.at(index);
    const OfferTile tile = BuildOfferTile(parent, BoosterPicture(index), kXp);
    tile.title.Tint(kXp)->SetTerm(BoosterTerm(pack.amount));
    tile.note->SetTerm("shop.double_xp");
    AddPriceStrip(tile.button, Currency::Crystals, pack.price);
    return tile;
}

OfferTile CrystalPackTile(Object& parent, int index) {
    // The result is dereferenced without a check, so each id in kCrystalPacks must also be in the
    // product list.
    const Product& product = *Products::Find(Products::kCrystalPacks[index]);
    const OfferTile tile = BuildOfferTile(parent, CrystalsPicture(index), kCrystals);
    tile.title.Tint(kCrystals)->SetText(std::to_string(product.payoutQuantity));
    tile.note->SetTerm("shop.crystals");
    AddMoneyStrip(tile.button, product);
    // The saving is looked up by the amount paid out, so the balance must list the same amounts as
    // the products.
    AddSaving(tile, BalanceManager::Store().crystals, product.payoutQuantity);
    return tile;
}

Node<RectTransform> BundleContents(Object& parent, const Packs::Bundle& bundle) {
    const auto row = Row(parent);
    // Returns the heading still empty, because some cards show a plain number and others a
    // translated term.
    const auto add = [&row](Sprite picture, Color color, std::string term) {
        const auto card = Card(row).Flexible().Column(4.0f, kGap);
        const auto stage = Box(card, "Stage").Flexible();
        Glow(stage, color, 170.0f);
        Picture(stage, std::move(picture));
        const auto amount = Heading(card).Tint(color).Centered();
        Caption(card, std::move(term)).Centered();
        return amount;
    };

    // A part with nothing in it gets no card, while the prize box is always added. A bundle with
    // cash and no crystals or booster shows two cards. The picture tiers are fixed and do not
    // follow the amounts.
    if (bundle.cash > 0) add(CashPicture(2), kCash, "shop.cash")->SetText(std::to_string(bundle.cash));
    if (bundle.crystals > 0) {
        add(CrystalsPicture(3), kCrystals, "shop.crystals")->SetText(std::to_string(bundle.crystals));
    }
    if (bundle.boosterHours > 0) {
        add(BoosterPicture(2), kXp, "shop.double_xp")->SetTerm(BoosterTerm(bundle.boosterHours));
    }
    add(GiftPicture(kAccentDeep), kAccent, "shop.prize_box")->SetTerm(fmt::format("shop.picks.{}", bundle.picks));
    return row;
}

void BindPurchase(Button& button, std::string action, std::string_view productId, Component& seller,
                  std::function<void(const Product&)> grant) {
    // The id is kept as a view and the seller as a reference, so the text behind the id and the
    // seller must both live as long as the button. `grant` is owned by the handler and passed on
    // without being moved from, so a second press still has it.
    button.Bind(std::move(action), seller, [productId, &seller, grant = std::move(grant)] {
        PurchaseManager::Access->Buy(productId, seller, grant);
    });
}

}  // namespace kv
