/*
 * Builds the one screen that serves both for the player's own cars and for buying new ones. Its
 * parts are stored in the fields of a MyVehicles component, which shows, hides and fills them. The
 * cars stand in a strip along the bottom, made by a pool out of BuildCarRow, and a row redraws its
 * picture when its car changes. Ratings, setup, styling and buying options are stacked on the
 * left, with the installed details and the detail panel beside them.
 */
#include "content/cars/car_picture.h"
#include "content/kit/kit.h"
#include "content/scenes/garage_scene.h"
#include "content/screens/garage/garage_screens.h"
#include "garage/cars/my_vehicles.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/display_widgets.h"
#include "ui/widgets/toggle_group_helper.h"
#include "vehicles/player_vehicle.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kSideWidth = 500.0f;
// The inner width of the car panel: the side column less the kSpace of padding at either side. The
// loss bar needs it as a number, so it has to follow any change to that padding.
constexpr float kBarWidth = kSideWidth - 2.0f * kSpace;
constexpr float kStripHeight = 236.0f;
constexpr float kRowWidth = 300.0f;
constexpr float kActionHeight = 88.0f;

// Gathers what a picture of the car depends on. Body and wheel colours come from the styling set
// in use, so the same car looks different after a change of set.
CarLook LookOf(const PlayerVehicle& car) {
    const VehicleStylingData& styling = car.vehicleStyling;
    CarLook look{car.vehicleName, styling.carColors[styling.currentStylingSet].GetColor(),
                 styling.wheelsColors[styling.currentStylingSet].GetColor()};
    // Each variant goes to the slot numbered by its part. A part that the set does not list keeps
    // the default of CarLook, and `at` throws if a part has no slot.
    for (const auto& [part, variant] : styling.StylingDetailsForSet())
        look.variants.at(static_cast<std::size_t>(part)) = variant;
    return look;
}

// Makes one empty row for the pool. Icons and texts have no content yet: the row's component fills
// them once it is given a car.
GarageVehicle& BuildCarRow(Object& list) {
    const auto tile = ToggleTile(list, "Car").Width(kRowWidth);
    auto& row = tile.Add<GarageVehicle>();
    row.toggle = tile.Bind("GarageVehicle.Select", row, &GarageVehicle::Select);

    const auto picture = Picture(tile).Stretch({kTight, 26.0f, kTight, 40.0f});
    // A null car means that the player does not own it, and the picture is then chosen by the
    // row's vehicle name alone, with no styling. The row holds this subscription to its own event,
    // so the reference to it stays good.
    row.OnCarChanged.Subscribe(&row, [&row, picture](const PlayerVehicle* owned) {
        picture->sprite = owned ? CarPicture(LookOf(*owned)) : CarPicture(row.vehicleName);
    });

    const auto top = Row(tile, kTight).Dock(Align::Top, 42.0f, {12.0f, 10.0f});
    row.klass = Icon(top, Sprite(), 42.0f);
    Spacer(top);
    row.setup = Caption(Row(top));
    row.owned = IconLabel(top, "car", {}, kGood, kCaptionSize);
    row.lockLevel = IconLabel(top, "lock", {}, kBad, kCaptionSize);

    const auto bottom = Row(tile, kTight).Dock(Align::Bottom, 42.0f, {kGap, 10.0f});
    row.CarName = Heading(bottom).TypeSize(kBodySize).Flexible();
    row.PPoints = Caption(bottom).Tint(kGold);
    return row;
}

void AddCarList(Object& parent, MyVehicles& screen) {
    const auto list = Scroller(parent, ScrollView::Direction::Horizontal).Dock(Align::Bottom, kStripHeight);
    list.Row(kGap, {6.0f, 6.0f, 6.0f, 18.0f});
    screen.VehiclesList = list;
    screen.vehiclesToggleGroup = list.Add<ToggleGroup>();
    // The pool puts its rows into the scrolling body, and calls BuildCarRow when it needs another
    // one.
    screen.vehiclesPool = {list.Body(), BuildCarRow};
}

InfoSlider& AddRating(Object& panel, std::string term) {
    const auto rating = Column(panel, 4.0f);
    auto& slider = rating.Add<InfoSlider>();
    const auto line = Row(rating, kTight).Height(38.0f);
    Caption(line, std::move(term)).Flexible();
    const auto preview = Label(line).TypeSize(kCaptionSize).Tint(kBad);
    slider.previewValueText = preview;
    // The tint above matches `Normal`, so the preview starts in the colour of a loss. `Pressed` is
    // the colour of a gain.
    slider.previewColor = preview.Add<ColorToggler>();
    slider.previewColor->Normal = kBad;
    slider.previewColor->Pressed = kGood;
    slider.currentValueText = Heading(line).TypeSize(kBodySize);

    // A gain shows from under the main bar. A loss runs backwards from its end.
    const auto bars = Box(rating).Height(12.0f);
    slider.progress = ProgressBar(bars, kGood, 12.0f);
    // It has no trough, because a trough would cover the green bar that has to show from under it.
    const auto main = ProgressBar(bars, kCrystals, 12.0f, /*trough=*/false);
    slider.main = main;
    // Hangs from the main bar's first child and not from the row of bars, so its starting point
    // moves along with that child's right end.
    const auto loss = ProgressBar(*main.Root().Children().front(), kBad, 12.0f, /*trough=*/false);
    // The left end is pinned to that right edge, and the half turn below swings the bar about the
    // pin, so what lies 100 along it lands 100 to the left of the edge. The width is that of a
    // full bar, so a share of the loss bar covers the same length as that share of a whole rating.
    loss.Place(Align::Right, {}, {kBarWidth, 12.0f}).Frame().pivot.x = 0.0f;
    loss.Root().SetLocalRotation(Euler(0.0f, 0.0f, 180.0f));
    slider.damage = loss;
    return slider;
}

// Builds two blocks, the current setup with its change button and the list of setups on offer, and
// hands both to the screen to show as needed. Both are 80 high, so putting one in place of the
// other leaves the panel's height as it is.
void AddSetupRows(Object& panel, MyVehicles& screen) {
    const auto current = Row(panel).Height(80.0f);
    screen.CurrentVehicleSetup = current;
    const auto named = Column(current, 0.0f, Align::Left).Flexible();
    Caption(named, "garage.setup");
    screen.SetupText = Heading(named);
    screen.SetupOptions = SecondaryButton(current, "garage.change", "tune")
                              .Height(80.0f)
                              .Bind("MyVehicles.OpenChangeSetupScreen", screen, &MyVehicles::OpenChangeSetupScreen);

    const auto offered = Column(panel, 4.0f, Align::BottomLeft).Height(80.0f);
    screen.AwailibleForSetup = offered;
    Caption(offered, "garage.setups");
    const auto chips = Row(offered, kTight).Height(46.0f);
    // Not stored, unlike the two after it, so the screen has no hold on this chip and it stays in
    // the row.
    Chip(chips, "setup.race");
    screen.AFDriftSetup = Chip(chips, "setup.drift");
    screen.AFRallySetup = Chip(chips, "setup.rally");
}

void AddCarPanel(Object& side, MyVehicles& screen) {
    const auto panel = Panel(side, "Car").Column(kGap, kSpace);
    const auto title = Row(panel, 12.0f).Height(64.0f);
    screen.ClassImage = Icon(title, Sprite(), 60.0f);
    screen.NameText = Title(title).Flexible();
    screen.acceleration = AddRating(panel, "rating.acceleration");
    screen.maxspeed = AddRating(panel, "rating.max_speed");
    screen.control = AddRating(panel, "rating.control");
    screen.stability = AddRating(panel, "rating.stability");
    AddSetupRows(panel, screen);
}

void AddStylingActions(Object& side, MyVehicles& screen) {
    const auto row = Panel(side, "Styling").Height(kActionHeight + kGap).Row(kTight, 12.0f);
    screen.StylingActions = row;
    SecondaryButton(row, "Styling", "palette")
        .Height(0.0f)
        .Flexible()
        .Bind("MyVehicles.OpenStyling", screen, &MyVehicles::OpenStyling);

    auto& sets = row.Add<ToggleGroupHelper>();
    for (const auto select :
         {&MyVehicles::SelectStylingSet1, &MyVehicles::SelectStylingSet2, &MyVehicles::SelectStylingSet3}) {
        // Counts from the tabs already added: the list is empty on the first pass, which gives 1.
        // The order of the selectors above therefore has to match the numbers in their names.
        const std::string number = std::to_string(sets.toggles.size() + 1);
        const auto tab = Tab(row, {}).Width(74.0f).Bind("MyVehicles.SelectStylingSet" + number, screen, select);
        // The tab is made with an empty term, and the number is written straight into its text.
        tab.Root().FindInChildren<Text>()->SetText(number);
        sets.toggles.push_back(tab);
    }
    // Comes after the loop, when the list holds all three tabs.
    sets.AddListener();
    screen.stylingSets = sets;
}

// Leaves the row open at its end: the caller adds the words, which then follow the icon.
Node<Image> Notice(Object& parent, std::string_view icon, Color color) {
    const auto notice = Panel(parent, "Notice").Row(12.0f, {kSpace, 0.0f}, Align::Center);
    Icon(notice, icon, 42.0f, color);
    return notice;
}

void AddBuyOptions(Object& side, MyVehicles& screen) {
    const auto options = Column(side);
    screen.GetVehicleOptions = options;

    const auto buy = PrimaryButton(options, "garage.buy", kCashIcon).Height(kActionHeight + kGap);
    buy.Bind("MyVehicles.BuyVehicleWithCash", screen, &MyVehicles::BuyVehicleWithCash);
    // Moves the button's last child to the front. This has to happen before the price is added, or
    // the price would be the last child and be moved instead.
    buy.Root().Children().back()->SetSiblingIndex(0);
    screen.BuyVehicleCash = buy;
    screen.cashPrice = Heading(buy).Tint(kOnAccent);

    // Makes a notice that stands where the buy button would, for a car that cash cannot buy. The
    // first two calls share their words and differ in the icon.
    const auto elsewhere = [&](std::string term, std::string_view icon) {
        const auto notice = Notice(options, icon, kMuted).Height(kActionHeight + kGap);
        Label(notice, std::move(term));
        return notice;
    };
    screen.BuyVehicleCrystals = elsewhere("garage.not_for_cash", kCrystalIcon);
    screen.BuyVehicleMoney = elsewhere("garage.not_for_cash", "cart");
    screen.BuyVehicleBox = elsewhere("garage.from_boxes", "gift");
}

void AddLevelLock(Object& area, MyVehicles& screen) {
    // The width of 0 is just a start: Fit lets the content set it, while the height stays at
    // kActionHeight.
    const auto lock = Notice(area, "lock", kBad).Place(Align::TopRight, {}, {0.0f, kActionHeight}).Fit(true, false);
    Label(lock, "garage.unlocks_at");
    screen.UnlockLevel = lock;
    screen.unlockLevelText = Heading(lock).Tint(kXp);
}

}  // namespace

void BuildMyVehicles(const GarageLayers& layers) {
    const auto root = FadingScreen(layers.screens, "MyVehicles");
    auto& screen = root.Add<MyVehicles>();
    screen.garageUI = layers.router;
    screen.Animation = root;
    layers.router.myVehicles = screen;
    // Both states lead to the same root, so the router shows this screen for either, and
    // MyVehicles has to tell them apart.
    layers.router.AddScreen(GarageUI::ScreenState::MyVehicles, *root);
    layers.router.AddScreen(GarageUI::ScreenState::BuyVehicle, *root);

    // Ends above the strip, leaving its height and a gap free along the bottom.
    const auto upper = Box(root, "Upper").Stretch({0.0f, 0.0f, 0.0f, kStripHeight + kGap});
    const auto side = Column(upper).Dock(Align::Left, kSideWidth);
    AddCarPanel(side, screen);
    AddStylingActions(side, screen);
    AddBuyOptions(side, screen);
    AddLevelLock(upper, screen);
    AddInstalledDetails(upper, screen);
    // The height of 0 gives way to the content, so the panel grows with the text it has to hold.
    AddDetailPanel(upper, screen).Place(Align::Top, {100.0f, 0.0f}, {900.0f, 0.0f}).Fit(false, true);

    AddCarList(root, screen);
    // The picker docks to the same strip as the car list and at the same height, so the two are
    // meant to take turns there. A change to one's height has to go with the other's.
    AddDetailPicker(root, screen).Dock(Align::Bottom, kStripHeight);
}

}  // namespace kv
