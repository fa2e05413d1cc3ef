#pragma once

#include <optional>

#include "engine/time/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"

namespace kv {

/// A window onto its `Content`, moved by dragging (also from a button in it) and by the wheel. It cuts off what lies
/// outside and draws its own scroll bar. `alignment` places content that is smaller than the window.
class ScrollView final : public LayoutGroup, public PointerHandler {
public:
    enum class Direction { Horizontal, Vertical, Both };

    Color barColor = kWhite.WithAlpha(0.3f);

    explicit ScrollView(Direction scrolling = Direction::Vertical) : direction(scrolling) {}

    /// The child to put the items in, made on first use. Give it a layout, and it is as long as that needs; or a
    /// `sizeDelta`. Its anchored position is (-x, y) of the offset.
    RectTransform& Content() const;

    /// How far it is scrolled from the left and from the top, in canvas units.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    /// The offset as 0..1 of its range.
    Vec2 Progress() const;
    /// Stops any motion, and glides there if given the time.
    void ScrollTo(Vec2 offset, float seconds = 0.0f);
    /// Scrolls as little as shows the whole item, which may be anywhere under the content.
    void ScrollIntoView(const RectTransform& item, float seconds = 0.0f);
    void CenterOn(const RectTransform& item, float seconds = 0.0f);

    /// It has room to scroll along the main direction of this motion on the screen.
    bool Follows(Vec2 motion) const;
    /// Gliding fast enough that a press is meant to stop it, and not for the item under the finger.
    bool IsFlung() const;
    /// Positive is towards the start. False when there is nothing to scroll.
    bool TurnWheel(float notches);

    void Describe(UiNode& node) override;
    float Measure(int axis) const override;
    void Arrange(int axis, float length) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override;
    void DrawOverChildren(UiPainter& painter, const Rect& rect) const override;

private:
    bool Scrolls(int axis) const { return direction == Direction::Both || static_cast<int>(direction) == axis; }
    void SetOffset(Vec2 offset);
    Vec2 ShownOverscroll() const;
    void Coast(float seconds);
    Rect InContent(const RectTransform& item) const;

    Direction direction;
    mutable Ref<RectTransform> content;
    std::optional<int> heldBy;  ///< The dragging pointer.
    Vec2 dragged;               ///< In this frame.
    Vec2 velocity;              ///< Of the offset, units per second.
    Vec2 overscroll;            ///< How far it is pulled past an end.
    Vec2 glideTarget;
    Tween glide;
};

}  // namespace kv
