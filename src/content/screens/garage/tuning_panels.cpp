/*
 * Builds three parts of the vehicles screen: the column of installed details, the panel that
 * describes one detail, and the strip for picking a spare one. They share the MyVehicles
 * component, which receives their widgets and most of their clicks. AddInstalledDetails must run
 * before AddDetailPicker, whose close button uses the toggle group made there. The panel and the
 * picker return their frames so that the caller can place them.
 */
#include "content/kit/kit.h"
#include "content/screens/garage/detail_cards.h"
#include "content/screens/garage/garage_screens.h"
#include "garage/cars/my_vehicles.h"
#include "garage/details/garage_detail_info.h"
#include "garage/details/inventory_garage.h"
#include "ui/widgets/back_key.h"
#include "ui/widgets/toggle_group_helper.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kCardsWidth = 310.0f;

// Pairs a handler with its action name, so that a loop can bind the cards by index.
struct DetailToggle {
    const char* action;
    void (MyVehicles::*open)(bool);
};

/// By `Enums::DetailType`.
constexpr DetailToggle kDetailToggles[] = {
    {"MyVehicles.OpenEngineDetails", &MyVehicles::OpenEngineDetails},
    {"MyVehicles.OpenCompressorDetails", &MyVehicles::OpenCompressorDetails},
    {"MyVehicles.OpenTransmissionDetails", &MyVehicles::OpenTransmissionDetails},
    {"MyVehicles.OpenWheelsDetails", &MyVehicles::OpenWheelsDetails},
    {"MyVehicles.OpenSuspensionDetails", &MyVehicles::OpenSuspensionDetails},
    {"MyVehicles.OpenChassisDetails", &MyVehicles::OpenChassisDetails},
};

// Stands in the same top right corner as the cards and is 60 wider than their column: 310 + 60 =
// 370. The height follows the content.
void AddNoDetailsHint(Object& area, MyVehicles& screen) {
    const auto hint = Panel(area, "No setup").Place(Align::TopRight, {}, {kCardsWidth + 60.0f, 0.0f}).Fit(false, true);
    hint.Column(kGap, kSpace);
    screen.NoDetails = hint;
    Icon(hint, "wrench", 72.0f, kMuted);
    Paragraph(hint, "setup.none.about").Centered();
    PrimaryButton(hint, "garage.choose")
        .Bind("MyVehicles.OpenChangeSetupScreen", screen, &MyVehicles::OpenChangeSetupScreen);
}

void AddDetailButtons(Object& panel, MyVehicles& screen, GarageDetailInfo& info) {
    const auto buttons = Row(panel).Height(kControlHeight);
    // Returns the button together with its amount text, because the info component keeps the two
    // in separate fields.
    const auto add = [&](std::string term, std::string action, void (MyVehicles::*operation)()) {
        const PricedButton priced = PriceButton(buttons, Currency::Cash, std::move(term));
        priced.button.Flexible().Bind(std::move(action), screen, operation);
        return priced;
    };
    const PricedButton sell = add("Terminate", "MyVehicles.Terminate", &MyVehicles::Terminate);
    const PricedButton install = add("Install", "MyVehicles.InstallDetail", &MyVehicles::InstallDetail);
    const PricedButton upgrade = add("Upgrade", "MyVehicles.Upgrade", &MyVehicles::Upgrade);
    auto& sellFace = sell.button.Root().Get<Image>();
    // The sell button is set apart by a face 16% of the way from the window colour to kBad, and a
    // border of kBad at 65% opacity.
    sellFace.color = Lerp(kWindow, kBad, 0.16f);
    sellFace.borderColor = kBad.WithAlpha(0.65f);

    info.TerminateButton = sell.button;
    info.terminatePrize = sell.amount;
    info.InstallButton = install.button;
    info.installPrice = install.amount;
    info.UpgradeButton = upgrade.button;
    info.upgradePrice = upgrade.amount;

    // The fourth cell of the row is a plain card with no handler, for a detail that has no
    // upgrades left.
    const auto done = Card(buttons).Flexible().Row(0.0f, {}, Align::Center);
    IconLabel(done, "check-circle", "garage.fully_upgraded", kGood);
    info.FullyUpgraded = done;
}

}  // namespace

// Makes one card for each slot of InstalledDetails. The slot's index also picks the row of
// kDetailToggles, so that table needs at least as many rows as there are slots, in the same order.
// Slot 0, for example, gets OpenEngineDetails and its card is stored in InstalledDetails[0].
void AddInstalledDetails(Object& area, MyVehicles& screen) {
    const auto cards = Column(area, 10.0f).Dock(Align::Right, kCardsWidth);
    screen.Details = cards;
    auto& group = cards.Add<ToggleGroupHelper>();
    // Lets the group have no card switched on, a state that the picker's close button asks for.
    group.allowSwitchOff = true;
    for (std::size_t type = 0; type < screen.InstalledDetails.size(); ++type) {
        InventoryDetailCard& card = BuildInstalledCard(cards);
        card.toggle->Bind(kDetailToggles[type].action, screen, kDetailToggles[type].open);
        group.toggles.push_back(card.toggle);
        screen.InstalledDetails[type] = card;
    }
    // Called once the loop has pushed every card's toggle, so that the list is complete.
    group.AddListener();
    screen.detailsToggleGroup = group;
    AddNoDetailsHint(area, screen);
}

Node<RectTransform> AddDetailPanel(Object& area, MyVehicles& screen) {
    // The panel starts hidden, with its texts still empty.
    const auto panel = Panel(area, "Detail").Column(kGap, kPadding).Hidden();
    auto& info = panel.Add<GarageDetailInfo>();
    screen.DetailInfo = info;

    const auto title = Row(panel).Height(68.0f);
    info.DetName = Title(title).Flexible();
    const auto grade = Chip(title, {}, kWhite, kOnAccent);
    // One chip fills two fields: its text shows the grade's name and its body the grade's colour.
    info.GradeName = grade;
    info.gradeColor = grade;
    info.Description = Paragraph(panel).Height(80.0f).Aligned(Align::TopLeft);

    Caption(panel, "garage.upgrades");
    info.tuningProgress = TuningSteps(panel, 22.0f);
    const auto effects = Box(panel).Height(150.0f).Grid({0.0f, 66.0f}, 2);
    info.UEAcceleration = EffectRow(effects, "rating.acceleration");
    info.UEMaxSpeed = EffectRow(effects, "rating.max_speed");
    info.UEControl = EffectRow(effects, "rating.control");
    info.UEStability = EffectRow(effects, "rating.stability");

    AddDetailButtons(panel, screen, info);
    return panel.Frame();
}

// Requires screen.detailsToggleGroup to be set, as the close button dereferences it below.
Node<RectTransform> AddDetailPicker(Object& parent, MyVehicles& screen) {
    const auto root = FadingScreen(parent, "Picker");
    root->animationSpeed = 0.15f;
    auto& picker = root.Add<InventoryGarage>();
    picker.anim = root;
    screen.inventoryGarage = picker;

    const auto strip = Panel(root).Row(kSpace, {kSpace, 0.0f});
    const auto label = Column(strip, kTight, Align::Center).Width(280.0f);
    picker.inventoryIcon = Icon(label, Sprite(), 72.0f);
    const auto header = Heading(label).TypeSize(kBodySize).Centered();
    header->wrap = true;
    picker.header = header;

    const auto list = Scroller(strip, ScrollView::Direction::Horizontal).Flexible().Row(kMargin, {6.0f, 12.0f});
    picker.toggleGroup = list.Add<ToggleGroup>();
    // The pool's cards go into an inner row of their own. The hint for an empty list is a sibling
    // of that row, so it is not mixed in with the pooled cards.
    picker.pool = {Row(list).Body(), BuildDetailCard};
    picker.emptyHint = Paragraph(list, "garage.no_spare_details").Width(760.0f);

    const auto close = IconButton(strip, "close");
    close.Add<BackKey>();
    // Closing acts on the toggles of the installed cards, not on the picker. With all of them off,
    // no card is left marked as open. The BackKey sits on the same button, so both belong to one
    // way out.
    close.Bind("MyVehicles.CloseInventory", *screen.detailsToggleGroup, &ToggleGroupHelper::SetAllTogglesOff);
    return root.Frame();
}

}  // namespace kv
