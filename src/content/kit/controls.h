#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/labels.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/widgets/color_toggler.h"

namespace kv::kit {

// Buttons are a thumb high and as wide as their content until they are placed or sized; in a column they fill its
// width. Their content is a centred row, whose first `Text` is the caption.

/// The next action: one to a screen.
Node<Button> PrimaryButton(Object& parent, std::string term, std::string_view icon = {});
Node<Button> SecondaryButton(Object& parent, std::string term, std::string_view icon = {});
/// Selling, leaving, resetting.
Node<Button> DangerButton(Object& parent, std::string term, std::string_view icon = {});
/// Square, without a caption.
Node<Button> IconButton(Object& parent, std::string_view icon, float size = theme::kControlHeight);
/// The cross in a pop-up's upper right corner.
Node<Button> CloseButton(Object& window);
/// An empty panel that is tapped as a whole: a car, a track, an offer.
Node<Button> Tile(Object& parent, std::string name = "Tile");

struct PricedButton {
    Node<Button> button;
    Node<Text> amount;
};

/// An optional caption and then a price, framed in the currency's colour.
PricedButton PriceButton(Object& parent, Currency currency, std::string term = {});

/// An on/off switch whose look follows it however it is set.
Node<Toggle> Switch(Object& parent);
/// One of a row of tabs or options, lit while it is on. Group them with a `ToggleGroup` or a `ToggleGroupHelper`.
Node<Toggle> Tab(Object& parent, std::string term, std::string_view icon = {});
/// A `Tile` that is outlined while it is on.
Node<Toggle> ToggleTile(Object& parent, std::string name = "Tile");
/// With a handle to drag.
Node<Slider> DragSlider(Object& parent);

/// Only shows a value: set its range and value as a slider's. Without a trough it can lie over another bar.
Node<Slider> ProgressBar(Object& parent, Color color = theme::kAccent, float height = 14.0f, bool trough = true);

/// An unlit icon that `ChangeState(true)` lights: a cup, a ticket, a star.
Node<ColorToggler> IconPip(Object& parent, std::string_view icon, float size, Color lit = theme::kGold);
/// Slanted steps that share the width of `row`.
std::vector<Ref<ColorToggler>> StepPips(Object& row, int count, Color lit = theme::kAccent);

}  // namespace kv::kit
