#pragma once

#include <string>

#include "content/kit/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/scroll_view.h"
#include "ui/widgets/screen_fade_animation.h"

namespace kv::kit {

// Unseen structure. Each fills its parent until it is placed.

/// A new root, or under `parent`.
Node<Canvas> NewCanvas(Object* parent, std::string name, int sortOrder = theme::kSceneOrder);
Node<RectTransform> Box(Object& parent, std::string name = "Box");
Node<RectTransform> Row(Object& parent, float gap = theme::kGap, Align align = Align::Left);
Node<RectTransform> Column(Object& parent, float gap = theme::kGap, Align align = Align::Top);
/// Takes up the free length of a row or column.
Node<RectTransform> Spacer(Object& parent);
/// Give it its layout with `.Row()`, `.Column()` or `.Grid()`.
Node<ScrollView> Scroller(Object& parent, ScrollView::Direction direction = ScrollView::Direction::Vertical);

// Screens, all closed and inactive at first

/// A menu screen that fills the space under the top bar, inside the screen's margins.
Node<ScreenFadeAnimation> FadingScreen(Object& parent, std::string name);
/// The same for a screen that moves by a panel tween.
Node<PanelTween> SlidingScreen(Object& parent, std::string name);
/// Any rectangle that fades in, sliding from `offset`.
Node<PanelTween> Reveal(Object& parent, std::string name, Vec2 offset = {});
/// A window over a scrim that blocks all under it. What goes inside is stacked in a padded column, and the window is
/// as high as that needs unless `size` gives a height.
Node<PanelTween> Popup(Object& parent, std::string name, Vec2 size);

// Surfaces

/// Dark glass over the scene.
Node<Image> Panel(Object& parent, std::string name = "Panel");
/// A lighter patch on a panel. It lets pointers through.
Node<Image> Card(Object& parent, std::string name = "Card");
/// A plain shape that lets pointers through.
Node<Image> Fill(Object& parent, Color color, float cornerRadius = 0.0f);
/// From `top` down to `bottom`: behind a text on a picture, or the glow of a grade.
Node<Image> Shade(Object& parent, Color top, Color bottom, float cornerRadius = 0.0f);
/// The frame around what is chosen. It lies over its parent, outside any layout.
Node<Image> Outline(Object& parent, Color color = theme::kAccent, float cornerRadius = theme::kPanelRadius);
/// A hairline across a column.
Node<Image> Divider(Object& parent);

// Pictures, which let pointers through

Node<Image> Icon(Object& parent, std::string_view name, float size, Color color = theme::kText);
Node<Image> Icon(Object& parent, Sprite sprite, float size);
/// Whole, as large as fits: a car.
Node<Image> Picture(Object& parent, Sprite sprite = {});
/// Cropped to fill its rectangle: a track.
Node<Image> Photo(Object& parent, Sprite sprite = {}, float cornerRadius = theme::kPanelRadius);

}  // namespace kv::kit
