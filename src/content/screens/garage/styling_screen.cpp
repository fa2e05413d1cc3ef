/*
 * Builds the styling screen: part tabs at the top right, paint tools at the bottom left, and a bar
 * with the paint toggle, variant arrows and install button. The VehicleStyling component is made
 * first, because the helpers bind their widgets to its methods and store in its fields the widgets
 * it must update. Paint colours pass through the colour picker, while the two sliders call the
 * component directly. The variant's name is the exception to the stored fields: a subscription
 * made here writes it.
 */
#include <fmt/format.h>

#include "content/cars/car_meshes.h"
#include "content/kit/kit.h"
#include "content/screens/garage/garage_screens.h"
#include "engine/ui/color_picker.h"
#include "garage/styling/vehicle_styling.h"
#include "ui/menus/garage_ui.h"
#include "ui/widgets/color_widgets.h"
#include "ui/widgets/toggle_group_helper.h"
#include "vehicles/styling/styling_parts.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

using namespace kit;

namespace {

constexpr float kBarHeight = 128.0f;
// Red, green and blue in two hex digits each: 0xD4141C is red D4, green 14, blue 1C. The order
// here is the order of the swatches in the grid.
constexpr std::uint32_t kSwatches[] = {0xF4F5F7, 0x9FA7B3, 0x14161B, 0xD4141C, 0xF27A12,
                                       0xF5C80E, 0x3DBE3A, 0x0C9C8C, 0x1560E0, 0x7A2BD0};

void AddPartTabs(Object& root, VehicleStyling& styling) {
    const auto tabs =
        Panel(root, "Parts").Place(Align::TopRight, {}, {290.0f, 0.0f}).Fit(false, true).Column(12.0f, 12.0f);
    auto& group = tabs.Add<ToggleGroupHelper>();
    const auto add = [&](std::string term, std::string action, void (VehicleStyling::*choose)(bool)) {
        group.toggles.push_back(
            Tab(tabs, std::move(term)).Height(kControlHeight).Bind(std::move(action), styling, choose));
    };
    add("styling.part.body", "VehicleStyling.ChooseBody", &VehicleStyling::ChooseBody);
    add("styling.part.roof", "VehicleStyling.ChooseRoof", &VehicleStyling::ChooseRoof);
    add("styling.part.hood", "VehicleStyling.ChooseHood", &VehicleStyling::ChooseHood);
    add("styling.part.spoiler", "VehicleStyling.ChooseSpoiler", &VehicleStyling::ChooseSpoiler);
    add("styling.part.wheels", "VehicleStyling.ChooseWheels", &VehicleStyling::ChooseWheels);
    // AddListener comes after the last push, when the list holds all five tabs. Add a new tab
    // above this call.
    group.AddListener();
    styling.detailsGroup = group;
}

void AddPaintTools(Object& root, VehicleStyling& styling) {
    // The offset of kBarHeight + kGap lifts the paint tools clear of the bar docked at the bottom
    // edge. A change to the bar's height moves them along with it.
    const auto reveal =
        Reveal(root, "Paint", {-kMargin, 0.0f}).Place(Align::BottomLeft, {0.0f, kBarHeight + kGap}, {480.0f, 750.0f});
    styling.MaterialDesignerAnimation = reveal;
    const auto panel = Panel(reveal).Column(kGap, kSpace);

    auto& picker = Box(panel, "Colour").Flexible().Add<ColorPicker>();
    picker.action = "VehicleStyling.PaintColor";
    // This subscription carries a picked colour to the car's paint.
    picker.onColorChanged.Subscribe(&styling, &VehicleStyling::PaintColor);
    styling.colorPicker = picker;

    const auto swatches = Box(panel).Grid({0.0f, 68.0f}, 5, 10.0f);
    for (const std::uint32_t rgb : kSwatches) {
        auto& swatch = Card(swatches).Tint(Color::Hex(rgb)).Add<Button>();
        // A swatch sets the picker's colour instead of calling PaintColor itself, so the picker is
        // not left on an older colour. The value is captured by copy because rgb changes with each
        // pass. The format pads to six digits, so 0x0C9C8C gives "0C9C8C" in the action's name and
        // keeps its leading zero.
        swatch.Bind(fmt::format("VehicleStyling.PaintColor({:06X})", rgb), picker,
                    [&picker, rgb] { picker.SetColor(Color::Hex(rgb)); });
    }

    const auto slider = [&](std::string term, std::string action, void (VehicleStyling::*paint)(float)) {
        const auto row = Row(panel).Height(72.0f);
        Caption(row, std::move(term)).Width(140.0f);
        return DragSlider(row).Flexible().Bind(std::move(action), styling, paint);
    };
    styling.MetallicSlider = slider("styling.metallic", "VehicleStyling.PaintMettalic", &VehicleStyling::PaintMettalic);
    styling.GlossySlider = slider("styling.gloss", "VehicleStyling.PaintGlossy", &VehicleStyling::PaintGlossy);
}

void AddPaintToggle(Object& bar, VehicleStyling& styling) {
    const auto tab = Tab(bar, "styling.paint").Sized({340.0f, kControlHeight});
    styling.paintToggle = tab.Bind("VehicleStyling.TogglePaintingMode", styling, &VehicleStyling::TogglePaintingMode);

    const auto swatch = Fill(tab, kWhite, Image::kRound).Sized(Vec2(60.0f));
    swatch.Root().SetSiblingIndex(2);  // Over the tab's two looks, before its caption.
    // The component gets both layers, the round fill and the brush drawn on it, so it can match
    // one to the other.
    styling.PaintIcon = swatch.Add<CheckTextColor>();
    styling.PaintIcon->image = swatch;
    styling.PaintIcon->icon = Icon(swatch, "brush", 36.0f);
}

void AddVariantSwitcher(Object& bar, VehicleStyling& styling) {
    const auto arrow = [&](std::string_view icon, bool next) {
        // The flag is captured by value, since the parameter is gone by the time the arrow is
        // pressed. It also goes into the action's name, as "NextPrevDetail(false)" for the left
        // arrow and "NextPrevDetail(true)" for the right one.
        IconButton(bar, icon).Bind(fmt::format("VehicleStyling.NextPrevDetail({})", next), styling,
                                   [&styling, next] { styling.NextPrevDetail(next); });
    };
    arrow("chevron-left", false);
    const auto shown = Column(bar, 0.0f, Align::Center).Width(420.0f);
    const auto name = Heading(shown).Centered();
    styling.detailStatus = Caption(shown).Centered();
    arrow("chevron-right", true);

    // The car, part and variant are read when the event fires, not now, so styling.details must be
    // set by then. The heading is captured as a copied node because the local variable ends with
    // this function.
    styling.OnVariantShown.Subscribe(&styling, [&styling, name] {
        name->SetTerm(CarMeshes::VariantName(styling.Car().CarName, styling.details->part(), styling.detailId));
    });
}

}  // namespace

void BuildStylingScreen(Object& screens, GarageUI& router) {
    const auto root = SlidingScreen(screens, "Styling");
    auto& styling = root.Add<VehicleStyling>();
    styling.garageUI = router;
    styling.Animation = root;
    router.vehicleStyling = styling;
    router.AddScreen(GarageUI::ScreenState::Styling, *root);

    AddPartTabs(root, styling);
    AddPaintTools(root, styling);

    const auto bar = Panel(root, "Bar").Dock(Align::Bottom, kBarHeight).Row(kGap, kGap);
    AddPaintToggle(bar, styling);
    // The paint tab and the install button are both 340 wide, so a spacer on either side of the
    // switcher keeps it in the middle of the bar. Changing one width shifts it.
    Spacer(bar);
    AddVariantSwitcher(bar, styling);
    Spacer(bar);
    const auto install = PrimaryButton(bar, "Install", kCashIcon).Width(340.0f);
    styling.price = install.Bind("VehicleStyling.Install", styling, &VehicleStyling::Install);
    // Takes the button's first child as the cash icon. This relies on PrimaryButton placing its
    // icon ahead of the caption.
    styling.cashIcon = install.Root().Children().front();
}

}  // namespace kv
