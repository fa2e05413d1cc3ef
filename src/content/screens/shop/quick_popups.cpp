/*
 * Builds the pop-ups that offer a quick way to get what the player is short of: crystals, cash, an
 * XP booster or a track. Each builder puts its component on a new box, gives it a window with
 * Window, and stores the changing widgets in the component's fields. The crystal and cash pop-ups
 * prepare several shelves, each starting one pack further on, so that one can be chosen to fit the
 * shortfall. FastCash and FastXP keep a reference to the crystal pop-up, so that one has to be
 * built first.
 */
#include "content/screens/shop/quick_popups.h"

#include <fmt/format.h>

#include "content/screens/shop/goods_pictures.h"
#include "content/screens/shop/offer_tiles.h"
#include "engine/base/containers.h"
#include "garage/shop/fast_cash.h"
#include "garage/shop/fast_crystalls.h"
#include "garage/shop/fast_unlock_track.h"
#include "garage/shop/legacy/fast_xp.h"
#include "garage/shop/packs.h"
#include "services/purchases/product.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kTileWidth = 300.0f;
constexpr float kTileHeight = 430.0f;
constexpr int kPacksPerWindow = 3;

/// Gives the pop-up a window with a close button, under the component's object.
template <class Pop>
Node<PanelTween> Window(Pop& popup, std::string_view name, float width) {
    // `Pop` needs an `animation` field and a Close method. `name` is only used to label the
    // binding.
    const auto window = Popup(popup.Owner(), "Popup", {width, 0.0f});
    popup.animation = window;
    CloseButton(window).Bind(fmt::format("{}.Close", name), popup, &Pop::Close);
    return window;
}

// Returns the amount without a value, because the shortfall is not known until the pop-up is used.
Ref<Text> AddShortfall(Object& window, std::string title, Currency currency) {
    Title(window, std::move(title)).Centered();
    const auto line = Row(window, kGap, Align::Center).Height(56.0f);
    Label(line, "shop.missing").Tint(kMuted);
    return Price(line, currency, 46.0f);
}

Node<RectTransform> Shelf(Object& window) {
    return Row(window, kSpace, Align::Center).Height(kTileHeight);
}

}  // namespace

FastCrystalls& BuildFastCrystals(Object& parent) {
    auto& popup = Box(parent, "FastCrystalls").Add<FastCrystalls>();
    const auto window = Window(popup, "FastCrystalls", 1100.0f);
    popup.headerText = AddShortfall(window, "shop.no_crystals", Currency::Crystals);

    // Each shelf starts one pack after the one before it. `window6` holds packs 0, 1 and 2,
    // `window5` holds 1, 2 and 3, and so on; with six packs `window2` has only 4 and 5, and
    // `window1` only 5.
    int first = 0;
    for (auto* shelf :
         {&popup.window6, &popup.window5, &popup.window4, &popup.window3, &popup.window2, &popup.window1}) {
        *shelf = Shelf(window);
        // The upper bound stops at the end of the table, so the last shelves may be shorter than
        // three.
        for (int i = first; i < std::min(first + kPacksPerWindow, Count(Products::kCrystalPacks)); ++i) {
            const std::string_view id = Products::kCrystalPacks[i];
            const OfferTile tile = CrystalPackTile(**shelf, i);
            // The id is handed on as a view, which is fine as long as it points into the table and
            // not at a temporary string.
            BindPurchase(*tile.button.Width(kTileWidth), fmt::format("FastCrystalls.AddCrystals({})", id), id, popup,
                         [&popup](const Product& product) { popup.AddCrystals(product); });
            // Keeps the picture of the first pack on each shelf, in the order of the shelves, so
            // the icon at 0 belongs to `window6`.
            if (i == first) popup.prizeIcons.emplace_back(tile.picture.Frame());
        }
        ++first;
    }
    return popup;
}

FastCash& BuildFastCash(Object& parent, FastCrystalls& crystals) {
    auto& popup = Box(parent, "FastCash").Add<FastCash>();
    popup.fastCrystalls = crystals;
    const auto window = Window(popup, "FastCash", 1380.0f);
    popup.headerText = AddShortfall(window, "shop.no_cash", Currency::Cash);

    // The same sliding shelves as for crystals, here four of them: `window45` starts at pack 0 and
    // `window1` at pack 3.
    int first = 0;
    for (auto* shelf : {&popup.window45, &popup.window3, &popup.window2, &popup.window1}) {
        *shelf = Shelf(window);
        for (int i = first; i < std::min(first + kPacksPerWindow, Count(Packs::kCash)); ++i) {
            // AddMoney is told only the price, so the packs need different prices to be told
            // apart.
            const int price = Packs::kCash[i].price;
            const OfferTile tile = CashPackTile(**shelf, i);
            tile.button.Width(kTileWidth).Bind(fmt::format("FastCash.AddMoney({})", price), popup, [&popup, price] {
                popup.AddMoney(price);
            });
            if (i == first) popup.prizeIcons.emplace_back(tile.picture.Frame());
        }
        ++first;
    }

    // The video offer is on the first shelf alone. That makes four tiles of 300, or 1200 in all,
    // which is why this window is wider than the one for crystals.
    const OfferTile video = BuildOfferTile(*popup.window45, CashPicture(0), kSilver);
    video.button.Width(kTileWidth).Bind("FastCash.GetExtraCash", popup, &FastCash::GetExtraCash);
    // The packs are already on the shelf, so the tile has to be moved to the front to come first.
    video.button.Root().SetSiblingIndex(0);
    video.note->SetTerm("shop.free");
    AddVideoStrip(video.button);
    popup.extraCash = video.button;
    // The title is left blank and handed over, as the pop-up sets how much cash the video gives.
    popup.extraCashCount = video.title.Tint(kCash);
    return popup;
}

FastXP& BuildFastXP(Object& parent, FastCrystalls& crystals) {
    auto& popup = Box(parent, "FastXP").Add<FastXP>();
    popup.fastCrystalls = crystals;
    const auto window = Window(popup, "FastXP", 1700.0f);
    Title(window, "XP booster").Centered();
    Paragraph(window, "shop.booster.about").Centered();

    // There is one shelf with all the boosters. The video tile is built before them, so it comes
    // first without being moved.
    const auto shelf = Shelf(window);
    const OfferTile video = BuildOfferTile(shelf, BoosterPicture(0), kSilver);
    popup.freeButton = video.button.Width(kTileWidth).Bind("FastXP.AddFreeBooster", popup, &FastXP::AddFreeBooster);
    video.title.Tint(kXp)->SetTerm("+5 minutes");
    video.note->SetTerm("shop.free");
    AddVideoStrip(video.button);

    for (int i = 0; i < Count(Packs::kBoosters); ++i) {
        // As with cash, the handler gets the price and not the index. It is copied into the lambda
        // because the variable ends with each turn of the loop.
        const int price = Packs::kBoosters[i].price;
        BoosterPackTile(shelf, i)
            .button.Width(kTileWidth)
            .Bind(fmt::format("FastXP.AddBooster({})", price), popup, [&popup, price] { popup.AddBooster(price); });
    }
    return popup;
}

FastUnlockTrack& BuildFastUnlockTrack(Object& parent) {
    auto& popup = Box(parent, "FastUnlockTrack").Add<FastUnlockTrack>();
    const auto window = Window(popup, "FastUnlockTrack", 960.0f);
    popup.Header = Title(Box(window).Height(60.0f)).TypeSize(46.0f).Stretch({0.0f, 0.0f, 72.0f, 0.0f});

    const auto photo = Photo(window).Height(420.0f);
    popup.trackPreview = photo;
    const auto lock = Fill(photo, kNight.WithAlpha(0.8f), kControlRadius);
    // The badge lies over the lower left corner of the photo, and its width follows its content,
    // so a longer level number or translation still fits.
    lock.Place(Align::BottomLeft, Vec2(kGap), {0.0f, 68.0f}).Fit(true, false).Row(12.0f, {kSpace, 0.0f});
    IconLabel(lock, "lock", "shop.opens_at_level");
    popup.targetPlayerLevel = Heading(lock).Tint(kXp);

    popup.body = Paragraph(window, "shop.unlock.about");
    // PriceButton gives back both the button and its amount: the button is bound here, and the
    // amount is kept so that the pop-up can set the price for each track.
    const PricedButton unlock = PriceButton(window, Currency::Crystals, "shop.unlock");
    unlock.button.Bind("FastUnlockTrack.PayToUnlock", popup, &FastUnlockTrack::PayToUnlock);
    popup.price = unlock.amount;
    return popup;
}

}  // namespace kv
