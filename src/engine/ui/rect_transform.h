#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace kv {

class Canvas;
class LayoutGroup;
class PanelTween;
class Text;

/// The rectangle of a UI object, in canvas units, y up. A new one fills its parent. The object's local scale and its
/// rotation about z (positive is anticlockwise) act about the pivot; its local position is not used.
///
/// Set the fields at any time: every answer is worked out when it is asked for, so there is nothing to rebuild.
/// In a row or column the anchors and the position are not used; see `LinearLayout` for the sizes.
class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.0f};  ///< Fractions of the parent's rectangle.
    Vec2 anchorMax{1.0f};
    Vec2 pivot{0.5f};       ///< Fraction of this rectangle.
    Vec2 anchoredPosition;  ///< Of the pivot, from its place between the anchors.
    Vec2 sizeDelta;         ///< Added to the distance between the anchors.

    bool fitWidth = false;   ///< Be as wide as this object's text or layout needs.
    bool fitHeight = false;  ///< Likewise.
    Vec2 minSize;            ///< Limits whatever size is fitted, stretched or given by a layout.
    Vec2 maxSize{kInfinity};
    float flexible = 0.0f;      ///< Weight of its share of the free length in a row or column.
    bool ignoreLayout = false;  ///< Keeps to its anchors although the parent has a layout.

    /// The object's rectangle; any UI object gets one when it is first needed.
    static RectTransform& Of(Object& object);
    /// Makes a child object and gives its rectangle.
    static RectTransform& Create(Object& parent, std::string name);

    // Shorthands for the fields

    /// Pins the same place of this rectangle and its parent together, `position` apart (y up).
    RectTransform& Place(Align anchor, Vec2 position, Vec2 size);
    /// Fills the parent.
    RectTransform& Stretch(Insets margins = {});
    /// A band of that thickness along the parent's `Top`, `Bottom`, `Left` or `Right` side.
    RectTransform& Dock(Align side, float thickness, Insets margins = {});
    /// A fixed size, centred on the anchors; or a child's size in a layout, where 0 leaves that axis to the layout.
    RectTransform& Sized(Vec2 size);
    RectTransform& Flexible(float weight = 1.0f);
    RectTransform& Fit(bool width, bool height);

    /// The lower left corner from the lower left anchor, and the upper right from the upper right.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Sets `sizeDelta` so as to get that length with the present anchors. Axis 0 is x, 1 is y.
    void SetLength(int axis, float length);

    // The outcome

    float Length(int axis) const;
    Vec2 Size() const;
    /// About the pivot.
    Rect LocalRect() const;
    /// What this object's text or layout needs; 0 without either.
    float ContentLength(int axis) const;
    /// What it asks of a layout: its fixed size, or else its content's, within its limits.
    float PreferredLength(int axis) const;

    // On the screen: pixels, y up, like touches

    Affine ToScreen() const;
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 pixel) const;
    /// Canvas units from the pivot.
    Vec2 ScreenToLocal(Vec2 pixel) const { return ToScreen().Inverse()(pixel); }
    /// Of the pivot. The setter changes `anchoredPosition`.
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    void SetScreenPosition(Vec2 pixel);

    /// While one exists, rectangles remember what they have worked out, so no field may change.
    class Pass {
    public:
        Pass();
        Pass(const Pass&) = delete;
        ~Pass();
    };

private:
    friend class LayoutGroup;

    /// The place along one axis, from the parent's lower left corner.
    struct Span {
        float start = 0.0f;
        float length = 0.0f;
    };

    struct AxisMemo {
        std::optional<Span> span;
        std::optional<float> content;
        bool arranged = false;  ///< This object's layout has placed its children.
    };

    /// What is known in the present pass.
    struct Memo {
        std::uint64_t pass = 0;
        RectTransform* parent = nullptr;  ///< Null for a canvas, which fills the screen.
        Canvas* canvas = nullptr;         ///< These four are on this very object.
        LayoutGroup* layout = nullptr;
        Text* text = nullptr;
        PanelTween* panel = nullptr;
        std::array<AxisMemo, 2> axes;
        std::optional<Affine> toScreen;
    };

    Memo& Known() const;
    bool Fits(int axis) const;
    float Limited(int axis, float length) const { return Clamp(length, minSize[axis], maxSize[axis]); }
    LayoutGroup* Placer() const;
    float ScreenScale() const;
    float ParentLength(int axis) const;
    Span SpanOf(int axis) const;
    Span AnchoredSpan(int axis) const;
    Affine ToParent() const;

    mutable Memo memo;
};

}  // namespace kv
