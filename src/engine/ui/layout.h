#pragma once

#include "engine/base/scratch_vector.h"
#include "engine/ui/widget.h"

namespace kv {

/// Places the active children of its object. Axis 0 is x and 1 is y; all widths are settled before any height, so
/// a height may depend on a width but not the other way round.
class LayoutGroup : public Widget {
public:
    Insets padding;
    Align alignment = Align::TopLeft;  ///< Of children that leave room to spare.

    /// The length that the children need, with the padding. It must not ask for its own length on that axis.
    virtual float Measure(int axis) const = 0;
    /// Calls `PlaceChild` for the children; any that it leaves out keep to their anchors.
    virtual void Arrange(int axis, float length) const = 0;

protected:
    /// Active, and not ignoring the layout.
    ScratchVector<RectTransform*> LaidOutChildren() const;
    /// `offset` is from the left or the top side.
    void PlaceChild(RectTransform& child, int axis, float offset, float length) const;
    /// The offset at which the padding and the alignment put something `used` long.
    float AlignedOffset(int axis, float length, float used) const;
};

/// A row from left to right or a column from top to bottom.
///
/// Along it, a child with a `sizeDelta` has that length, a `flexible` one shares what is left, and any other is as
/// long as its text or layout needs (and is squeezed when there is too little room). Across it, a child fills the
/// layout unless it has a `sizeDelta` or fits its content on that axis.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0.0f;

    float Measure(int axis) const override;
    void Arrange(int axis, float length) const override;

protected:
    LinearLayout(int axis, float gap, Insets margins, Align place);

private:
    ScratchVector<float> LengthsAlong(const ScratchVector<RectTransform*>& children, float room) const;

    int along;
};

class RowLayout final : public LinearLayout {
public:
    explicit RowLayout(float gap = 0.0f, Insets margins = {}, Align place = Align::Left)
        : LinearLayout(0, gap, margins, place) {}
};

class ColumnLayout final : public LinearLayout {
public:
    explicit ColumnLayout(float gap = 0.0f, Insets margins = {}, Align place = Align::Top)
        : LinearLayout(1, gap, margins, place) {}
};

/// Equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100.0f};  ///< With fixed `columns` or `rows`, 0 on that axis shares out the whole length.
    Vec2 spacing;
    int columns = 0;  ///< 0: as many as fit.
    int rows = 0;     ///< Above 0 it fills column by column instead, for a list that scrolls sideways.

    float Measure(int axis) const override;
    void Arrange(int axis, float length) const override;

private:
    int CellsAlong(int axis, int childCount) const;
};

}  // namespace kv
