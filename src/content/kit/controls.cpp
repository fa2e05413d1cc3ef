/*
 * Builds the tappable and value-showing pieces out of plain boxes and fills, and returns each as a
 * `Node` around its control. Framed and captioned buttons start as a bare box with an image, to
 * which the variants add a caption, a border or a gradient. Toggles are given ready-made objects
 * to show for their states, and sliders the frames of their fill and handle. Siblings are drawn in
 * the order they are built, so backgrounds come before captions and handles after fills.
 */
#include "content/kit/controls.h"

#include "content/kit/surfaces.h"
#include "ui/widgets/back_key.h"
#include "ui/widgets/buttons.h"

namespace kv::kit {

using namespace theme;

namespace {

constexpr float kButtonIconSize = 42.0f;

/// Lays out an icon and a caption, either of which may be left out.
void AddCaption(Node<RectTransform> row, const std::string& term, std::string_view icon, Color ink) {
    row.Row(kGap * 0.75f, {kSpace + kTight * 0.5f, 0.0f}, Align::Center);
    if (!icon.empty()) Icon(row, icon, kButtonIconSize, ink);
    // A caption is made even when both term and icon are empty, so that the text can be filled in
    // later, as for the two answers of the dialog. With an icon alone there is no `Text` at all.
    if (!term.empty() || icon.empty()) Heading(row, term).TypeSize(kButtonSize).Tint(ink).Centered()->upperCase = true;
}

// The image goes on the same object as the button, which is where `Frame` and `PrimaryButton` look
// for it through `Root()`.
Node<Button> BareButton(Object& parent, Color fill) {
    const auto box = Box(parent, "Button").Height(kControlHeight);
    box.Add<Image>(fill, kControlRadius);
    box.Add<ButtonAnimation>();
    return box.Add<MyButton>();
}

Node<Button> CaptionedButton(Object& parent, const std::string& term, std::string_view icon, Color fill, Color ink) {
    const auto button = BareButton(parent, fill);
    AddCaption(button.Frame(), term, icon, ink);
    return button;
}

Image& Frame(Node<Button> button, Color color) {
    auto& face = button.Root().Get<Image>();
    face.borderWidth = 2.0f;
    face.borderColor = color;
    return face;
}

// The knob's 44 units are the track's 56 less 6 of padding above and below, so change the three
// together. `knobSide` pushes the knob to one end of the row.
Node<RectTransform> SwitchLook(Object& parent, Color track, Align knobSide) {
    const auto look = Fill(parent, track, Image::kRound).Sized({108.0f, 56.0f}).Row(0.0f, 6.0f, knobSide);
    Fill(look, kText, Image::kRound).Sized(Vec2(44.0f));
    return look.Frame();
}

Node<ColorToggler> Pip(Node<Image> graphic, Color lit) {
    // The graphic is tinted here as well, so that it looks unlit before the first change of state.
    auto& pip = graphic.Tint(kFaint).Add<ColorToggler>();
    pip.Normal = kFaint;
    pip.Pressed = lit;
    return pip;
}

}  // namespace

Node<Button> PrimaryButton(Object& parent, std::string term, std::string_view icon) {
    const auto button = CaptionedButton(parent, term, icon, kAccent, kOnAccent);
    auto& face = button.Root().Get<Image>();
    face.gradientTo = kAccentDeep;
    face.shadow = {kAccentDeep.WithAlpha(0.35f), {0.0f, -4.0f}, 24.0f};
    return button;
}

Node<Button> SecondaryButton(Object& parent, std::string term, std::string_view icon) {
    const auto button = CaptionedButton(parent, term, icon, kControl, kText);
    Frame(button, kOutline);
    return button;
}

Node<Button> DangerButton(Object& parent, std::string term, std::string_view icon) {
    // The fill is the window's colour moved 18% towards red, and the ink is red moved 35% towards
    // the text colour, which keeps the caption readable on it.
    const auto button = CaptionedButton(parent, term, icon, Lerp(kWindow, kBad, 0.18f), Lerp(kBad, kText, 0.35f));
    Frame(button, kBad.WithAlpha(0.5f));
    return button;
}

Node<Button> IconButton(Object& parent, std::string_view icon, float size) {
    // `Sized` replaces the height that `BareButton` has set. The icon takes 52% of the side: 41.6
    // units on a button of 80.
    const auto button = BareButton(parent, kControl.WithAlpha(0.85f)).Sized(Vec2(size));
    Frame(button, kOutline);
    Icon(button, icon, size * 0.52f);
    return button;
}

Node<Button> CloseButton(Object& window) {
    constexpr float kSize = 80.0f;
    const auto button = IconButton(window, "close", kSize);
    button.Add<BackKey>();
    // A pop-up's window is a column, which would line the cross up with the rest of its content if
    // it were not floating.
    return button.Floating().Place(Align::TopRight, Vec2(-kSpace), Vec2(kSize));
}

Node<Button> Tile(Object& parent, std::string name) {
    const auto tile = Panel(parent, std::move(name));
    tile.Add<ButtonAnimation>();
    return tile.Add<Button>();
}

// Without a term no caption is built, and the first `Text` in the button is then the amount.
PricedButton PriceButton(Object& parent, Currency currency, std::string term) {
    const auto button = BareButton(parent, Lerp(kWindow, ColorOf(currency), 0.16f));
    Frame(button, ColorOf(currency).WithAlpha(0.65f));
    button.Row(kGap, {kSpace, 0.0f}, Align::Center);
    if (!term.empty()) Heading(button, std::move(term)).TypeSize(kButtonSize)->upperCase = true;
    return {button, Price(button, currency, kButtonSize)};
}

Node<Toggle> Switch(Object& parent) {
    const auto box = Box(parent, "Switch").Sized({124.0f, 80.0f});
    box.Add<ButtonAnimation>();
    auto& toggle = box.Add<Toggle>();
    // The look for on comes first, then the one for off. Each is a whole track with its own knob,
    // so nothing has to move between the two states.
    toggle.SetLooks(&SwitchLook(box, kAccentDeep, Align::Right).Root(), &SwitchLook(box, kControl, Align::Left).Root());
    return toggle;
}

Node<Toggle> Tab(Object& parent, std::string term, std::string_view icon) {
    const auto tab = Box(parent, "Tab").Height(kControlHeight - kGap);
    // Both backgrounds float, because `AddCaption` turns the tab into a row that would otherwise
    // set them beside the caption. They are built first to lie behind it.
    const auto lit = Fill(tab, Lerp(kWindow, kAccent, 0.2f), kControlRadius).Floating();
    lit->borderWidth = 3.0f;
    lit->borderColor = kAccent;
    const auto unlit = Fill(tab, kControl.WithAlpha(0.6f), kControlRadius).Floating();
    AddCaption(tab, term, icon, kText);
    // `AddCaption` sets the larger type of a button, which is reduced here. A tab with only an
    // icon has no text to find.
    if (auto* caption = tab.Root().FindInChildren<Text>()) caption->size = kBodySize;

    tab.Add<ButtonAnimation>();
    auto& toggle = tab.Add<Toggle>();
    toggle.SetLooks(&lit.Root(), &unlit.Root());
    return toggle;
}

Node<Toggle> ToggleTile(Object& parent, std::string name) {
    const auto tile = Panel(parent, std::move(name));
    // Just outside the tile, where a picture that fills it does not cover the line.
    const auto outline = Outline(tile, kAccent, kPanelRadius + 4.0f).Stretch(-4.0f);
    tile.Add<ButtonAnimation>();
    auto& toggle = tile.Add<Toggle>();
    // With a single look, the outline shows while the toggle is on and nothing takes its place
    // while it is off. Its corner radius is 4 more than the panel's because it lies 4 units
    // further out.
    toggle.SetLooks(&outline.Root());
    return toggle;
}

Node<Slider> DragSlider(Object& parent) {
    constexpr float kHandleSize = 48.0f;
    const auto box = Box(parent, "Slider").Height(80.0f);
    // Half the handle, 24 units, is kept free at each end, so that a handle centred on the lowest
    // or highest value stays inside the box.
    const auto track = Fill(box, kControl, Image::kRound).Stretch({kHandleSize * 0.5f, 0.0f}).Height(14.0f);
    // With both vertical anchors in the middle, the height of 14 is the track's real height and
    // not an addition to its parent's.
    track.Frame().anchorMin.y = track.Frame().anchorMax.y = 0.5f;
    const auto filled = Fill(track, kAccentDeep, Image::kRound);
    const auto handle = Fill(track, kText, Image::kRound).Sized(Vec2(kHandleSize));
    handle->shadow = {kBlack.WithAlpha(0.5f), {0.0f, -3.0f}, 10.0f};

    auto& slider = box.Add<Slider>();
    slider.SetParts(&filled.Frame(), &handle.Frame());
    return slider;
}

Node<Slider> ProgressBar(Object& parent, Color color, float height, bool trough) {
    const auto track = Fill(parent, trough ? kTrough : kClear, Image::kRound).Named("Bar").Height(height);
    track.Frame().anchorMin.y = track.Frame().anchorMax.y = 0.5f;
    auto& bar = track.Add<Slider>();
    bar.SetEnabled(false);
    // There is no handle to pass, so the fill alone shows the value.
    bar.SetParts(&Fill(track, color, Image::kRound).Frame(), nullptr);
    return bar;
}

Node<ColorToggler> IconPip(Object& parent, std::string_view icon, float size, Color lit) {
    return Pip(Icon(parent, icon, size), lit);
}

// The pips come back in the order of the steps, one for each, and a count of 0 gives an empty
// list. `Flexible` shares out the width only if `row` has a row layout.
std::vector<Ref<ColorToggler>> StepPips(Object& row, int count, Color lit) {
    std::vector<Ref<ColorToggler>> pips;
    for (int i = 0; i < count; ++i) {
        const auto step = Fill(row, kFaint, 2.0f).Height(14.0f).Flexible();
        step->skew = 0.3f;
        pips.push_back(Pip(step, lit));
    }
    return pips;
}

}  // namespace kv::kit
