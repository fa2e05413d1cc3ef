#pragma once

#include <string>
#include <string_view>

#include "content/kit/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace kv::kit {

// Each takes a term, or none when the rules fill it in. All are left-aligned until `.Centered()`.

/// Huge and slanted: a place, the countdown.
Node<Text> Hero(Object& parent, std::string term = {});
/// Slanted capitals: the name of a screen, a pop-up or a car.
Node<Text> Title(Object& parent, std::string term = {});
Node<Text> Heading(Object& parent, std::string term = {});
/// One line of plain text.
Node<Text> Label(Object& parent, std::string term = {});
/// Muted, and wrapped to its width.
Node<Text> Paragraph(Object& parent, std::string term = {});
/// Small muted capitals, over or under a value.
Node<Text> Caption(Object& parent, std::string term = {});

enum class Currency { Cash, Crystals, Xp };

Color ColorOf(Currency currency);
/// Tinted in the currency's colour.
Sprite SpriteOf(Currency currency);

// In these the main part is the text, and its parent is the whole piece.

/// An icon and an amount in the currency's colour, as wide as they need.
Node<Text> Price(Object& parent, Currency currency, float size = theme::kHeadingSize);
/// An icon and a text.
Node<Text> IconLabel(Object& parent, std::string_view icon, std::string term = {}, Color color = theme::kText,
                     float size = theme::kBodySize);
/// A small pill that names a class, a grade or a state.
Node<Text> Chip(Object& parent, std::string term, Color fill = theme::kControl, Color ink = theme::kText);
/// A red count on the parent's upper right corner, hidden at first.
Node<Text> Badge(Object& parent);
/// A key of the keyboard, labelled as it is given.
Node<Text> KeyCap(Object& parent, std::string key);

}  // namespace kv::kit
