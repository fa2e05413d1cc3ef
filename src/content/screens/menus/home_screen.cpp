/*
 * Builds the home screen: four pages above a tab bar, with the first page filled here and the
 * other three returned empty for other builders. Two components share the work: HomeNew handles
 * the tabs and several shortcuts, Home the trials and career shortcuts. Both go on the router's
 * owner and are stored in the router before the widgets are bound to them. When the home tab is
 * shown, an event refreshes the car plate and Home's information.
 */
#include "content/kit/kit.h"
#include "content/screens/menus/menu_screens.h"
#include "ui/menus/car_plate.h"
#include "ui/menus/home.h"
#include "ui/menus/home_new.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kTabBarHeight = 104.0f;
constexpr float kSideWidth = 380.0f;
constexpr float kShortcutHeight = 92.0f;

Node<ScreenFadeAnimation> Page(Object& screen, std::string name) {
    // The bottom inset is the tab bar's height plus kSpace, so a page ends above the bar and does
    // not cover it.
    const auto page = FadingScreen(screen, std::move(name)).Stretch({0.0f, 0.0f, 0.0f, kTabBarHeight + kSpace});
    page->animationSpeed = 0.2f;
    page->closedScale = Vec2(0.98f);
    return page;
}

// The term is copied for the tile's name before it is moved into the heading, so the two calls
// can't be swapped. The button comes back unbound.
Node<Button> Shortcut(Object& column, std::string term, std::string_view icon, Color color) {
    const auto tile = Tile(column, term).Height(kShortcutHeight).Row(kGap, {kGap, 0.0f, kSpace, 0.0f});
    Icon(Fill(tile, color.WithAlpha(0.16f), kControlRadius).Sized(Vec2(62.0f)), icon, 38.0f, color);
    Heading(tile, std::move(term)).TypeSize(kBodySize).Flexible();
    return tile;
}

void AddCarPlate(Object& page, HomeNew& tabs) {
    const auto corner = Panel(page, "Car").Place(Align::TopLeft, {}, {kSideWidth, 160.0f});
    corner.Column(0.0f, {kSpace, kGap}, Align::Left);
    auto& plate = corner.Add<CarPlate>();
    plate.carName = Title(corner).Height(70.0f);
    plate.carName->minScale = 0.5f;
    const auto facts = Row(corner, 12.0f).Height(50.0f);
    Caption(facts, "menu.class");
    plate.klassIcon = Icon(facts, Sprite(), 50.0f);
    plate.setupName = Chip(facts, {});
    // The plate is built with no name, icon or setup. This subscription fills it when the home tab
    // is shown, and again on later showings, so a change of car is picked up.
    tabs.OnHomeTabShown.Subscribe(&plate, &CarPlate::Refresh);
}

// Three of the four shortcuts are kept in variables because they get a badge after they are made.
// Trials has none and is bound on the spot.
void AddRewardButtons(Object& page, HomeNew& tabs, Home& home) {
    const auto side = Column(page, kGap, Align::Bottom).Dock(Align::Left, kSideWidth);
    const auto gift = Shortcut(side, "menu.daily_reward", "gift", kBad);
    const auto daily = Shortcut(side, "menu.daily_tasks", "calendar-check", kCash);
    const auto tasks = Shortcut(side, "Objectives", "clipboard-check", kCrystals);
    Shortcut(side, "Trials", "target", kXp).Bind("Home.OpenTrials", home, &Home::OpenTrials);

    gift.Bind("HomeNew.OpenEverydays", tabs, &HomeNew::OpenEverydays);
    daily.Bind("HomeNew.OpenDailyTasks", tabs, &HomeNew::OpenDailyTasks);
    tasks.Bind("HomeNew.OpenTasks", tabs, &HomeNew::OpenTasks);
    // The assignment runs from right to left: tabs gets the new badge's text, then home gets the
    // same one. Both components thus write to a single widget and not to two copies.
    home.EverydayCountText = tabs.EverydayCountText = Badge(gift);
    home.DailyTasksCountText = tabs.DailyTasksCountText = Badge(daily);
    home.TasksCountText = tabs.TasksCountText = Badge(tasks);
}

void AddDrivingButtons(Object& page, HomeNew& tabs, Home& home, Toggle& modesTab) {
    const auto side = Column(page, kGap, Align::Bottom).Dock(Align::Right, kSideWidth);
    Shortcut(side, "My Vehicles", "wrench", kCrystals).Bind("HomeNew.OpenMyVehicles", tabs, &HomeNew::OpenMyVehicles);
    home.CarShop = Shortcut(side, "Vehicle Store", "car", kCash)
                       .Bind("HomeNew.OpenNewVehicleStore", tabs, &HomeNew::OpenNewVehicleStore);

    const auto championships = Shortcut(side, "Career", "trophy-variant", kGold);
    championships.Bind("Home.OpenCareer", home, &Home::OpenCareer);
    home.CareerProgressText = Chip(championships, {}).Floating().Place(Align::TopRight, {10.0f, 14.0f}, {0.0f, 36.0f});

    const auto race = PrimaryButton(side, "menu.race", "flag-checkered").Height(132.0f);
    // Switches on the tab's toggle instead of opening the page directly, so the tab bar and the
    // page stay in step. The toggle must exist already, which is why the tab bar is built before
    // these buttons.
    race.Bind("HomeNew.OpenTabScreen(1)", modesTab, [&modesTab] { modesTab.SetOn(true); });
    // The first child is taken to be the icon and is enlarged to suit the taller button. The next
    // line likewise expects a text somewhere inside, since it dereferences the result without a
    // check.
    race.Root().Children().front()->Get<RectTransform>().Sized(Vec2(60.0f));
    auto& caption = *race.Root().FindInChildren<Text>();
    caption.size = kTitleSize;
    caption.slanted = true;
}

/// Gives the toggle of the game modes.
Toggle& AddTabBar(Object& screen, HomeNew& tabs) {
    const auto bar = Panel(screen, "Tabs").Dock(Align::Bottom, kTabBarHeight).Row(12.0f, 12.0f);
    auto& group = bar.Add<ToggleGroup>();
    // Returns the tab so that the caller can set its state or keep it, as is done for the home tab
    // and the game modes.
    const auto add = [&](std::string term, std::string_view icon, std::string action, void (HomeNew::*open)(bool)) {
        const auto tab = Tab(bar, std::move(term), icon).Flexible().Bind(std::move(action), tabs, open);
        tab->SetGroup(&group);
        return tab;
    };

    // Marks the home tab as on without going through TabHome. The matching page is opened
    // separately, by the Snap(true) in BuildHomeScreen, so a different starting tab means changing
    // both places.
    add("menu.tab.home", "home", "HomeNew.TabHome", &HomeNew::TabHome)->SetOnSilently(true);
    const auto modes = add("gamemodes", "flag-checkered", "HomeNew.TabGameModes", &HomeNew::TabGameModes);
    add("Daily Event", "calendar-today", "HomeNew.TabDailyEvent", &HomeNew::TabDailyEvent);
    add("menu.tab.career", "trophy", "HomeNew.TabCareer", &HomeNew::TabCareer);
    return *modes;
}

}  // namespace

HomePages BuildHomeScreen(Object& screens, GarageUI& router) {
    const auto screen = FadingScreen(screens, "Home");
    router.AddScreen(GarageUI::ScreenState::Home, *screen);

    // Not on the screen, which is inactive while it is closed.
    auto& home = router.Owner().Add<Home>();
    auto& tabs = router.Owner().Add<HomeNew>();
    // Both components get the same router here and the same screen animation on the next line, so
    // either can work with the screen as a whole.
    home.garageUI = tabs.garageUI = router;
    home.Animation = tabs.Animation = screen;
    router.home = home;
    router.homeNew = tabs;
    tabs.OnHomeTabShown.Subscribe(&home, &Home::UpdateInfo);

    const auto first = Page(screen, "Garage");
    // The first page starts open, in line with the tab that starts switched on. The other three
    // pages get no such call.
    first->Snap(true);
    tabs.homeAnim = first;
    tabs.gameModesAnim = Page(screen, "GameModes");
    tabs.dailyEventAnim = Page(screen, "DailyEvent");
    tabs.careerAnim = Page(screen, "Career");
    Toggle& modesTab = AddTabBar(screen, tabs);

    AddCarPlate(first, tabs);
    AddRewardButtons(first, tabs, home);
    AddDrivingButtons(first, tabs, home, modesTab);
    // The offers dock to the same side and width as the driving buttons. Those are aligned to the
    // bottom, which leaves the upper part of that side for offers.
    const auto offers = Column(first).Named("Offers").Dock(Align::Right, kSideWidth);
    // The fields are references bound by position: offers, game modes, daily event, career. All
    // four have the same type, so a swap would still compile and send a builder to the wrong page.
    return {offers, tabs.gameModesAnim->Owner(), tabs.dailyEventAnim->Owner(), tabs.careerAnim->Owner()};
}

}  // namespace kv
