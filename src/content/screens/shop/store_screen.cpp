/*
 * Builds the garage's store: a bar of tabs above one horizontal row of pages with tiles and
 * purchase buttons. BuildStoreScreen sets up the StoreNew component, the scroller and the toggler
 * first, since the helpers reach them through the store. The helpers then add their pages to the
 * row and bind the buttons to methods of StoreNew. Goods for crystals, cash or a video call it
 * directly, while shop offers and crystal packs go through BindPurchase with a product id.
 */
#include <fmt/format.h>

#include "content/scenes/garage_scene.h"
#include "content/screens/garage/detail_cards.h"
#include "content/screens/shop/goods_pictures.h"
#include "content/screens/shop/offer_tiles.h"
#include "content/screens/shop/shop_screens.h"
#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/store_balance.h"
#include "data/support.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "garage/boxes/boxes.h"
#include "garage/details/inventory_detail_card.h"
#include "garage/shop/packs.h"
#include "garage/shop/store_new.h"
#include "services/purchases/product.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/horizontal_toggler.h"

namespace kv {

using namespace kit;

namespace {

const Vec2 kPageSize{1740.0f, 700.0f};
// Used twice: as the height of the bar and as the top inset of the pages, so that they start right
// beneath it.
constexpr float kTabBarHeight = 96.0f;
constexpr float kGlideSeconds = 0.35f;

// What AddPage hands back: the panel to fill, and the heading row, where AddDetails puts its
// timer.
struct Page {
    Node<Image> panel;
    Node<RectTransform> heading;
};

Page AddPage(Object& pages, std::string title, std::string about) {
    const auto panel = Panel(pages, "Page").Sized(kPageSize).Column(kSpace, kPadding);
    const auto heading = Row(panel, kSpace).Height(68.0f);
    Title(heading, std::move(title));
    Spacer(heading);
    Label(heading, std::move(about)).Tint(kMuted);
    return {panel, heading};
}

// Needs store.horizontalToggler and its scroll to be set, as both are used at once. Tabs land in
// tabs2 in the order of the calls: offer is 0, boxes 1, crystals 5.
void AddTab(Object& bar, StoreNew& store, std::string_view name, RectTransform* page) {
    const auto tab = Heading(bar, fmt::format("shop.tab.{}", name)).TypeSize(kButtonSize).Centered().Flexible();
    tab->upperCase = true;
    ScrollView& scroll = *store.horizontalToggler->scroll;
    tab.Add<MyButton>().Bind(fmt::format("StoreNew.ShowPage({})", name), scroll, [&scroll, page] {
        // With no page the row glides back to its start, which is where the three offers stand.
        page ? scroll.CenterOn(*page, kGlideSeconds) : scroll.ScrollTo({}, kGlideSeconds);
    });
    store.horizontalToggler->tabs2.push_back(tab);
}

// Adds one page for each handler, all hidden at first. The index picks the panel, the contents,
// the product and the method together: i = 1 gives shop.offer.1, ShopOffers[1] and GetShopOffer2.
// The lists must therefore keep one order.
void AddOffers(Object& pages, StoreNew& store) {
    struct Handler {
        std::string_view name;
        void (StoreNew::*grant)(const Product&);
    };
    constexpr Handler kHandlers[] = {{"GetShopOffer", &StoreNew::GetShopOffer},
                                     {"GetShopOffer2", &StoreNew::GetShopOffer2},
                                     {"GetShopOffer3", &StoreNew::GetShopOffer3}};

    for (int i = 0; i < Count(kHandlers); ++i) {
        const Page page = AddPage(pages, fmt::format("shop.offer.{}", i), "shop.offer.about");
        store.ShopOffers[i] = page.panel.Hidden();
        page.panel->color = Lerp(kWindow, kAccentDeep, 0.22f);
        page.panel->gradientTo = kWindow;
        page.panel->borderColor = kAccent.WithAlpha(0.6f);
        BundleContents(page.panel, Packs::kShopOffers[i]).Flexible();

        const auto buy = PrimaryButton(page.panel, {}).Width(520.0f);
        Ref<Text>(buy)->SetText(Products::Find(Products::kShopOffers[i])->PriceText());
        // The method pointer is copied into the lambda, since the loop and its index are gone by
        // the time of a purchase.
        BindPurchase(*buy, fmt::format("StoreNew.{}", kHandlers[i].name), Products::kShopOffers[i], store,
                     [&store, grant = kHandlers[i].grant](const Product& product) { (store.*grant)(product); });
    }
}

RectTransform& AddBoxes(Object& pages, StoreNew& store) {
    const Page page = AddPage(pages, "inventory.boxes", "shop.boxes.about");
    const auto shelf = Row(page.panel).Flexible();
    // Makes one tile and returns its button, so that each call below can bind its own method. The
    // price only goes on the strip, as the methods take none; 0 selects the video strip, as for
    // the free box.
    const auto add = [&](Sprite picture, Color color, std::string name, std::string note, int price) {
        const OfferTile tile = BuildOfferTile(shelf, std::move(picture), color);
        tile.title.TypeSize(kBodySize)->SetTerm(std::move(name));
        tile.note.TypeSize(24.0f)->SetTerm(std::move(note));
        price > 0 ? AddPriceStrip(tile.button, Currency::Crystals, price) : AddVideoStrip(tile.button);
        return tile.button.Flexible();
    };
    // The icon and name come from the box entry, the colour from the grade, and the key of the
    // note from the name of the type.
    const auto crate = [&add](Enums::BoxType type, Enums::Grade grade, int price) {
        const Support& catalogue = *GameManager::Access->Support;
        const auto entry = catalogue.allBoxes.Find(type);
        return add(entry.icon, catalogue.allGrades.Find(grade).color, entry._term,
                   fmt::format("shop.crate.{}", EnumName(type)), price);
    };

    crate(Enums::BoxType::shop_1, Enums::Grade::G3, StoreNew::kLootBoxPrices[0])
        .Bind("StoreNew.GetNewBox1", store, &StoreNew::GetNewBox1);
    crate(Enums::BoxType::shop_2, Enums::Grade::G4, StoreNew::kLootBoxPrices[1])
        .Bind("StoreNew.GetNewBox2", store, &StoreNew::GetNewBox2);
    crate(Enums::BoxType::shop_3, Enums::Grade::G5, StoreNew::kLootBoxPrices[2])
        .Bind("StoreNew.GetNewBox3", store, &StoreNew::GetNewBox3);
    add(GiftPicture(kCash), kCash, "shop.box.free", "shop.picks.1", 0)
        .Bind("StoreNew.GetFreeBox", store, &StoreNew::GetFreeBox);
    add(GiftPicture(kBad), kBad, "shop.box.small", "shop.picks.1", StoreNew::kSmallBoxPrice)
        .Bind("StoreNew.GetSmallBox", store, &StoreNew::GetSmallBox);
    add(GiftPicture(kAccentDeep), kAccent, "shop.box.big", "shop.picks.3", StoreNew::kBigBoxPrice)
        .Bind("StoreNew.GetBigBox", store, &StoreNew::GetBigBox);
    return page.panel.Frame();
}

// Tiles, captions and the index passed to GetDetail all follow the order of detailCards. Offer 2
// has storeDetails[2], detailCaptions[2] and GetDetail(2), so each pass must add exactly one entry
// to both lists.
RectTransform& AddDetails(Object& pages, StoreNew& store) {
    const Page page = AddPage(pages, "inventory.parts", "shop.parts.about");
    store.detailResetTimer = Heading(page.heading).TypeSize(kButtonSize).Tint(kAccent).Width(190.0f);
    const auto grid = Box(page.panel, "Offers").Flexible().Grid({0.0f, 264.0f}, 3);

    int index = 0;
    for (const StoreBalance::Detail& offer : BalanceManager::Store().details.detailCards) {
        const auto tile = Panel(grid, "Offer").Tint(kCard).Row(kSpace, kSpace);
        tile.Add<CanvasGroup>();
        auto& button = tile.Add<MyButton>();
        button.showsStates = false;  // The shop dims a sold offer by itself.
        // The index is copied into the lambda, because the loop goes on counting.
        button.Bind(fmt::format("StoreNew.GetDetail({})", index), store, [&store, index] { store.GetDetail(index); });
        InventoryDetailCard& card = BuildDetailCard(tile);
        card.toggle->SetEnabled(false);
        store.storeDetails.emplace_back(card);

        const auto terms = Column(tile).Flexible();
        store.detailCaptions.push_back(Label(terms).TypeSize(kButtonSize).Flexible());
        // The type is compared as text, and whatever is neither crystals nor cash shows the video
        // strip.
        if (offer.purchaseType == "crystals") {
            AddPriceStrip(terms, Currency::Crystals, offer.price);
        } else if (offer.purchaseType == "cash") {
            AddPriceStrip(terms, Currency::Cash, offer.price);
        } else {
            AddVideoStrip(terms);
        }
        ++index;
    }
    return page.panel.Frame();
}

// AddMoney is told the price and not the index, so the price is what names the pack: two packs
// with one price would make the same call.
RectTransform& AddCash(Object& pages, StoreNew& store) {
    const Page page = AddPage(pages, "shop.cash", "shop.cash.about");
    const auto shelf = Row(page.panel).Flexible();
    for (int i = 0; i < Count(Packs::kCash); ++i) {
        const int price = Packs::kCash[i].price;
        const OfferTile tile = CashPackTile(shelf, i);
        tile.button.Flexible().Bind(fmt::format("StoreNew.AddMoney({})", price), store,
                                    [&store, price] { store.AddMoney(price); });
        store.moneyIcons[i] = tile.picture.Frame();
    }
    return page.panel.Frame();
}

// Works as AddCash does, with the price as the only argument, but keeps no icons.
RectTransform& AddBoosters(Object& pages, StoreNew& store) {
    const Page page = AddPage(pages, "XP booster", "shop.booster.about");
    const auto shelf = Row(page.panel).Flexible();
    for (int i = 0; i < Count(Packs::kBoosters); ++i) {
        const int price = Packs::kBoosters[i].price;
        const OfferTile tile = BoosterPackTile(shelf, i);
        tile.button.Flexible().Bind(fmt::format("StoreNew.AddBooster({})", price), store,
                                    [&store, price] { store.AddBooster(price); });
    }
    return page.panel.Frame();
}

// Unlike cash and boosters, these packs are products: BindPurchase gets the id, and AddCrystals
// receives the Product in place of a price.
RectTransform& AddCrystals(Object& pages, StoreNew& store) {
    const Page page = AddPage(pages, "shop.crystals", "shop.crystals.about");
    const auto shelf = Row(page.panel).Flexible();
    for (int i = 0; i < Count(Products::kCrystalPacks); ++i) {
        const std::string_view id = Products::kCrystalPacks[i];
        const OfferTile tile = CrystalPackTile(shelf, i);
        BindPurchase(*tile.button.Flexible(), fmt::format("StoreNew.AddCrystals({})", id), id, store,
                     [&store](const Product& product) { store.AddCrystals(product); });
        store.crystalIcons[i] = tile.picture.Frame();
    }
    return page.panel.Frame();
}

}  // namespace

void BuildStoreScreen(const GarageLayers& layers, Boxes& picker) {
    const auto screen = FadingScreen(layers.screens, "Store");
    auto& store = screen.Add<StoreNew>();
    store.garageUI = layers.router;
    store.Animation = screen;
    store.boxes = picker;
    layers.router.store = store;
    layers.router.AddScreen(GarageUI::ScreenState::Store, *screen);

    const auto bar = Panel(screen, "Tabs").Dock(Align::Top, kTabBarHeight).Row(0.0f, {kGap, 0.0f});
    // The pages run on to the edges of the display.
    const auto pages =
        Scroller(screen, ScrollView::Direction::Horizontal).Stretch({-kMargin, kTabBarHeight, -kMargin, 0.0f});
    // The padding gives back the margin that the stretch took, so the first page still lines up
    // with the screen's left edge.
    pages.Row(kSpace, {kMargin, 0.0f});
    // Must come before the tabs, because AddTab reads the scroller through it.
    store.horizontalToggler = screen.Add<HorizontalToggler>();
    store.horizontalToggler->scroll = pages;

    AddOffers(pages, store);
    AddTab(bar, store, "offer", nullptr);
    // The page is built while the arguments are worked out, before the tab that needs its address.
    // The order of these lines is thus the order of both the pages and the tabs.
    AddTab(bar, store, "boxes", &AddBoxes(pages, store));
    AddTab(bar, store, "parts", &AddDetails(pages, store));
    AddTab(bar, store, "cash", &AddCash(pages, store));
    AddTab(bar, store, "boosters", &AddBoosters(pages, store));
    AddTab(bar, store, "crystals", &AddCrystals(pages, store));
}

}  // namespace kv
