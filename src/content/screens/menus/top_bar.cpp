/*
 * Builds the bar along the top of the garage and wires it to a single Header component.
 * BuildTopBar links Header and router to each other, then each helper adds one part to the row,
 * stores its handles in the header and binds its clicks to a header method. The back button and
 * the title each hold pieces that are swapped by short tweens instead of being rebuilt. The calls
 * at the end of BuildTopBar set the order of the parts in the row.
 */
#include "content/kit/kit.h"
#include "content/kit/overlays.h"
#include "content/screens/menus/menu_screens.h"
#include "garage/boxes/box_counter_ui.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/header.h"
#include "ui/widgets/back_key.h"
#include "ui/widgets/buttons.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kItemHeight = 84.0f;
constexpr float kSwapSeconds = 0.2f;

// Gives a part the bar's common timing, so that pieces replacing one another, such as the window
// title and the home strip, move in step.
Node<PanelTween> Swap(Object& parent, std::string name, Vec2 offset = {}) {
    const auto part = Reveal(parent, std::move(name), offset);
    part->duration = kSwapSeconds;
    return part;
}

Node<Button> Slot(Object& bar, std::string name, float width) {
    const auto slot = Fill(bar, kCard, kControlRadius).Named(std::move(name)).Sized({width, kItemHeight});
    slot.Add<ButtonAnimation>();
    return slot.Add<Button>();
}

void AddBackButton(Object& bar, Header& header) {
    const auto button = IconButton(bar, "settings", kItemHeight);
    button.Bind("Header.SettingsBackAction", header, &Header::SettingsBackAction).Add<LastBackKey>();

    // The arrow is a cover laid inside the settings button, not a second button. Both looks
    // therefore share one click action, SettingsBackAction, which has to tell the two cases apart.
    const auto back = Swap(button, "Back");
    Icon(Fill(back, kControl, kControlRadius), "arrow-left", 50.0f);
    header.Settings_Back_Header = back;
}

void AddTitle(Object& bar, Header& header) {
    const auto place = Box(bar, "Title").Flexible();

    const auto window = Swap(place, "Window", {-kSpace, 0.0f});
    header.CurrentWindowText = Title(window).TypeSize(50.0f).Stretch({kTight, 0.0f});
    header.CurrentWindow_Header = window;

    const auto home = Swap(place, "Home").Row(kGap, {kTight, 0.0f, 0.0f, 0.0f});
    BuildLogo(home, 44.0f);
    Spacer(home);
    IconButton(home, "clipboard-check", kItemHeight).Bind("Header.OpenTasks", header, &Header::OpenTasks);
    IconButton(home, "gift", kItemHeight).Bind("Header.OpenEverydayPrize", header, &Header::OpenEverydayPrize);
    // The home strip and the window title share one box, so one of them has to start open; Snap
    // puts the home strip there without playing the tween.
    home->Snap(true);
    header.Home_Header = home;
}

void AddProfile(Object& bar, Header& header) {
    const auto profile = Slot(bar, "Profile", 310.0f).Row(kGap, {12.0f, 0.0f, kSpace, 0.0f});
    header.PlayerInfoButton = profile.Bind("Header.OpenPlayerInfo", header, &Header::OpenPlayerInfo);

    const auto medal = Fill(profile, kXp, Image::kRound).Sized(Vec2(62.0f));
    header.PlayerLevel = Heading(medal).TypeSize(kButtonSize).Tint(kNight).Centered().Stretch(6.0f);

    const auto progress = Column(profile, 6.0f, Align::Left).Flexible();
    const auto line = Row(progress, kTight).Height(32.0f);
    header.XPCount = Caption(line).Tint(kText).Flexible();
    header.BoosterIcon = Icon(line, "flash", 30.0f, kXp).Hidden();
    header.PlayerLevelProgress = ProgressBar(progress, kXp, 10.0f);
}

/// A wallet that leads to the shop. Its icon turns over whenever the amount changes.
void AddCounter(Object& bar, Header& header, Currency currency, float width, Ref<Text>& amount, Ref<PanelTween>& flip) {
    const auto counter = Slot(bar, "Counter", width).Row(12.0f, {kGap, 0.0f});
    counter.Bind("Header.OpenStore", header, &Header::OpenStore);

    auto& turn = Icon(counter, SpriteOf(currency), 44.0f).Add<PanelTween>();
    // Closed is just the other face of the icon: it stays active and fully opaque, and a
    // horizontal scale of -1 mirrors it. Moving between open and closed in either direction thus
    // shows one turn and never hides the icon.
    turn.deactivateWhenClosed = false;
    turn.closedAlpha = 1.0f;
    turn.closedScale = {-1.0f, 1.0f};
    flip = turn;
    amount = Heading(counter).TypeSize(kButtonSize).Tint(ColorOf(currency)).Flexible();
    Icon(counter, "plus-circle", 30.0f, kMuted);
}

void AddInventoryButton(Object& bar, Header& header) {
    const auto button = IconButton(bar, "package-variant-closed", kItemHeight);
    const auto badge = Badge(button.Bind("Header.OpenInventory", header, &Header::OpenInventory));
    badge.Add<CanvasGroup>();
    badge.Add<BoxCounterUI>().text = badge;
    badge.Root().SetActive(true);
}

}  // namespace

void BuildTopBar(Object& canvas, GarageUI& router) {
    const auto bar = Box(canvas, "TopBar").Dock(Align::Top, kTopBarHeight).Row(kGap, {kMargin, 0.0f});
    bar.Add<Image>(kNight.WithAlpha(0.94f));
    Fill(bar, kOutline).Floating().Dock(Align::Bottom, 2.0f);
    auto& header = bar.Add<Header>();
    header.garageUI = router;
    router.header = header;

    // The flexible title takes the spare width, which keeps the profile, counters and buttons
    // after it at the far end.
    AddBackButton(bar, header);
    AddTitle(bar, header);
    AddProfile(bar, header);
    AddCounter(bar, header, Currency::Cash, 270.0f, header.MoneyCount, header.MoneyAnim);
    AddCounter(bar, header, Currency::Crystals, 200.0f, header.CrystalsCount, header.CrystalsAnim);
    AddInventoryButton(bar, header);
    IconButton(bar, "cart", kItemHeight).Bind("Header.OpenStore", header, &Header::OpenStore);
}

}  // namespace kv
