/*
 * Builds the inventory screen: two tabs, a scrolling list of cards, and side panels for a part and
 * for a box. BuildInventoryScreen creates the Inventory component first, and the helpers then
 * store the widgets they make in its fields, which is how the component reaches them later. The
 * cards themselves are not made here; the component gets pools that pair a container with a
 * function that builds one card. The box panel and the inventory refer to each other, and the
 * panel also holds the overlay that reveals a box's contents.
 */
#include <fmt/format.h>

#include "content/scenes/garage_scene.h"
#include "content/screens/garage/detail_cards.h"
#include "content/screens/shop/box_reveal.h"
#include "content/screens/shop/goods_pictures.h"
#include "content/screens/shop/offer_tiles.h"
#include "content/screens/shop/shop_screens.h"
#include "garage/boxes/inventory.h"
#include "garage/boxes/inventory_box_info.h"
#include "garage/boxes/open_box_screen.h"
#include "garage/details/inventory_details_info.h"
#include "ui/menus/garage_ui.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kSideWidth = 560.0f;
constexpr float kTabsHeight = 80.0f;

// The pool of box cards calls this with its grid as the parent. The picture, name and count stay
// empty here and are reachable through the card's fields, so one built card can serve for
// different boxes.
InventoryBoxCard& BuildBoxCard(Object& grid) {
    const auto tile = ToggleTile(grid, "Box").Column(0.0f, kGap);
    tile.Root().Get<Image>().color = kCard;
    auto& card = tile.Add<InventoryBoxCard>();
    card.toggle = tile.Bind("InventoryBoxCard.OnToggled", card, &InventoryBoxCard::OnToggled);
    card.boxImage = Picture(Box(tile, "Stage").Flexible());
    card.boxName = Heading(tile).TypeSize(kBodySize).Centered();
    // Floating keeps the chip out of the tile's column, so it lies over the corner without pushing
    // the picture down. Its height is fixed at 46 and its width follows the text.
    card.count = Chip(tile, {}, kAccent, kOnAccent)
                     .Floating()
                     .Place(Align::TopRight, Vec2(-12.0f), {0.0f, 46.0f})
                     .Fit(true, false);
    return card;
}

void AddTabs(Object& column, Inventory& inventory) {
    const auto tabs = Row(column, 12.0f).Height(kTabsHeight);
    // The group makes the tabs exclude each other. The cards get a group of their own in AddCards,
    // so choosing a card leaves the tabs alone.
    auto& group = tabs.Add<ToggleGroup>();
    // Returns the bound tab, so that the caller can still set its first state.
    const auto add = [&](std::string term, std::string_view icon, int number) {
        const auto tab = Tab(tabs, std::move(term), icon).Width(300.0f);
        tab->SetGroup(&group);
        return tab.Bind(fmt::format("Inventory.OpenScreen({})", number), inventory, [&inventory, number](bool isOn) {
            // Changing tabs also reports the one that goes off, and that report must not open its
            // page.
            if (isOn) inventory.OpenScreen(number);
        });
    };
    // Boxes is the tab shown as chosen at first. It is set silently because the handler would call
    // OpenScreen at once, while the pools and panels are only filled in after AddTabs returns.
    add("inventory.boxes", "package-variant-closed", 1)->SetOnSilently(true);
    add("inventory.parts", "engine", 2);
}

void AddCards(Object& row, Inventory& inventory) {
    const auto panel = Panel(row, "Cards").Flexible();
    inventory.tg = panel.Add<ToggleGroup>();
    const auto list = Scroller(panel).Stretch(kTight).Column(0.0f, kGap);
    inventory.occlusion = list;
    // Both pools sit in one scrolling column, each with its own grid, as box cards and part cards
    // differ in size.
    inventory.boxesCardsPool = {Box(list, "Boxes").Grid({0.0f, 310.0f}, 4), BuildBoxCard};
    inventory.detailsCardsPool = {Box(list, "Details").Grid(kDetailCardSize), BuildDetailCard};

    // The notice for an empty inventory is a sibling of the list, not a part of it, so it can be
    // shown or hidden as a whole through `NoItems`.
    const auto empty = Column(panel, kGap, Align::Center);
    inventory.NoItems = empty;
    Icon(empty, CratePicture(kControl), 300.0f);
    Heading(empty, "inventory.empty").Centered();
    Paragraph(empty, "inventory.empty.about").Centered().Width(820.0f);
    Box(empty).Height(kTight);
    PrimaryButton(empty, "inventory.to_store", "cart")
        .Width(460.0f)
        .Bind("Inventory.OpenStore", inventory, &Inventory::OpenStore);
}

// Leaves `inventory` and `openBoxScreen` unset; BuildInventoryScreen fills them in once it has the
// returned reference.
InventoryBoxInfo& AddBoxPanel(Object& row) {
    const auto panel = Panel(row, "BoxInfo").Width(kSideWidth).Column(kGap, kPadding);
    auto& info = panel.Add<InventoryBoxInfo>();
    const auto stage = Box(panel, "Stage").Flexible();
    // Added before the picture so that it is drawn behind it.
    Glow(stage, kSilver.WithAlpha(0.6f), 200.0f);
    info.boxImage = Picture(stage);
    info.boxName = Title(panel).TypeSize(46.0f).Centered();
    info.BoxDescription = Paragraph(panel).Centered();
    Divider(panel);
    Caption(panel, "inventory.may_hold").Centered();

    const auto kinds = Row(panel, kTight, Align::Center).Height(96.0f);
    // Adds one kind of prize as a small card. The item carries its resource type and is put on the
    // panel's list, so the panel can find a card by what it stands for and not by its place in the
    // row.
    const auto add = [&](Enums::ResourceType resource, std::string_view icon, std::string term, Color color) {
        const auto card = Card(kinds).Width(118.0f).Column(0.0f, 4.0f, Align::Center);
        Icon(card, icon, 44.0f, color);
        auto& item = card.Add<BoxPrizeListItem>();
        item.resource = resource;
        item.value = Label(card, std::move(term)).TypeSize(kCaptionSize).Centered();
        info.boxPrizeListItems.emplace_back(item);
    };
    add(Enums::ResourceType::cash, kCashIcon, "shop.cash", kCash);
    add(Enums::ResourceType::crystals, kCrystalIcon, "shop.crystals", kCrystals);
    add(Enums::ResourceType::detail, "engine", "inventory.parts", kXp);
    add(Enums::ResourceType::vehicle, "car", "inventory.cars", kGold);

    PrimaryButton(panel, "inventory.open").Bind("InventoryBoxInfo.OpenBox", info, &InventoryBoxInfo::OpenBox);
    return info;
}

// The shared details panel comes without a way to sell, so the button is added here. A press goes
// to the panel, while the price on the button is kept by the inventory as `terminateCost`; a
// change to selling touches both.
void AddDetailPanel(Object& row, Inventory& inventory) {
    const auto panel = BuildInventoryDetailsInfo(row).Width(kSideWidth);
    panel->inventory = inventory;
    inventory.inventoryDetailInfo = panel;

    const auto sell = DangerButton(panel, "inventory.sell");
    sell.Bind("InventoryDetailsInfo.Terminate", *panel, &InventoryDetailsInfo::Terminate);
    inventory.terminateCost = Price(sell, Currency::Cash, kButtonSize);
}

}  // namespace

void BuildInventoryScreen(const GarageLayers& layers) {
    const auto screen = FadingScreen(layers.screens, "Inventory").Column();
    auto& inventory = screen.Add<Inventory>();
    inventory.garageUI = layers.router;
    inventory.Animation = screen;
    // The router and the inventory hold each other, and AddScreen ties the screen to its state, so
    // that the router can switch to it.
    layers.router.inventory = inventory;
    layers.router.AddScreen(GarageUI::ScreenState::Inventory, *screen);

    AddTabs(screen, inventory);
    // The body is a row, so the order of the next calls is the order from left to right: the cards
    // take the free width and the side panels have a fixed one.
    const auto body = Row(screen, kSpace).Flexible();
    AddCards(body, inventory);
    AddDetailPanel(body, inventory);

    InventoryBoxInfo& boxInfo = AddBoxPanel(body);
    inventory.inventoryBoxInfo = boxInfo;
    boxInfo.inventory = inventory;
    // The reveal goes on the pop-up layer and not in this screen, since it has to cover more than
    // the screen's own area.
    boxInfo.openBoxScreen = BuildBoxReveal(layers.popups, boxInfo);
}

}  // namespace kv
