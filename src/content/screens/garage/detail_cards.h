#pragma once

#include "content/kit/node.h"

namespace kv {

class ColorToggler;
class InventoryDetailCard;
class InventoryDetailsInfo;
class Text;

inline const Vec2 kDetailCardSize{220.0f, 212.0f};

/// A card of `kDetailCardSize` for an `ItemPool`, with its toggle bound. For a card that only shows, disable the
/// toggle.
InventoryDetailCard& BuildDetailCard(Object& parent);
/// A low, wide card for a detail on the car. Its toggle is left for the caller to bind.
InventoryDetailCard& BuildInstalledCard(Object& parent);
/// The inventory's panel with its Upgrade button: a column, to which the caller may add. Place it and set `inventory`.
kit::Node<InventoryDetailsInfo> BuildInventoryDetailsInfo(Object& parent);

/// A row with a cell for every tuning step that a detail can have. `Pressed` is lit.
std::vector<Ref<ColorToggler>> TuningSteps(Object& parent, float height);
/// The same, lit for the steps that are not pressed.
std::vector<Ref<ColorToggler>> StepsLeft(Object& parent, float height);
/// A rating's name and a figure, whose parent is the whole row.
kit::Node<Text> EffectRow(Object& parent, std::string term);

}  // namespace kv
