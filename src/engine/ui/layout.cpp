#include "engine/ui/layout.h"

#include <algorithm>
#include <numeric>

#include "engine/base/containers.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

/// The layout may choose its length on that axis.
bool IsLoose(const RectTransform& child, int axis) {
    return child.sizeDelta[axis] <= 0.0f && !(axis == 0 ? child.fitWidth : child.fitHeight);
}

float Limited(const RectTransform& child, int axis, float length) {
    return Clamp(length, child.minSize[axis], child.maxSize[axis]);
}

float Gaps(int count, float spacing) {
    return static_cast<float>(std::max(count - 1, 0)) * spacing;
}

float Sum(const ScratchVector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// Cuts the longest of the loose children down until all fit the room, so that a long name gives way before the
/// short price beside it.
void Squeeze(const ScratchVector<RectTransform*>& children, int axis, float room, ScratchVector<float>& lengths) {
    constexpr int kHalvings = 16;
    const ScratchVector<float> wanted = lengths;
    const auto cutTo = [&](float longest) {
        for (int i = 0; i < Count(children); ++i) {
            if (IsLoose(*children[i], axis)) lengths[i] = Limited(*children[i], axis, std::min(wanted[i], longest));
        }
        return Sum(lengths);
    };

    float fits = 0.0f;
    float tooLong = std::max(room, 0.0f);
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (fits + tooLong) * 0.5f;
        (cutTo(middle) <= room ? fits : tooLong) = middle;
    }
    cutTo(tooLong);
}

}  // namespace

ScratchVector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    ScratchVector<RectTransform*> children;
    children.reserve(Owner().Children().size());
    for (Object* child : Owner().Children()) {
        if (!child->IsActiveSelf()) continue;
        RectTransform& rect = RectTransform::Of(*child);
        if (!rect.ignoreLayout) children.push_back(&rect);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float length) const {
    const float start = axis == 0 ? offset : child.ParentLength(axis) - offset - length;
    child.Known().axes[axis].span = RectTransform::Span{start, length};
}

float LayoutGroup::AlignedOffset(int axis, float length, float used) const {
    const float spare = length - padding.Total()[axis] - used;
    const Vec2 place = FractionOf(alignment);
    return axis == 0 ? padding.left + spare * place.x : padding.top + spare * (1.0f - place.y);
}

LinearLayout::LinearLayout(int axis, float gap, Insets margins, Align place) : spacing(gap), along(axis) {
    padding = margins;
    alignment = place;
}

float LinearLayout::Measure(int axis) const {
    const ScratchVector<RectTransform*> children = LaidOutChildren();
    float needed = axis == along ? Gaps(Count(children), spacing) : 0.0f;
    for (const RectTransform* child : children) {
        const float length = child->PreferredLength(axis);
        needed = axis == along ? needed + length : std::max(needed, length);
    }
    return needed + padding.Total()[axis];
}

void LinearLayout::Arrange(int axis, float length) const {
    const ScratchVector<RectTransform*> children = LaidOutChildren();
    const float room = length - padding.Total()[axis];
    if (axis != along) {
        for (RectTransform* child : children) {
            const float size = IsLoose(*child, axis) ? Limited(*child, axis, room) : child->PreferredLength(axis);
            PlaceChild(*child, axis, AlignedOffset(axis, length, size), size);
        }
        return;
    }

    const float gaps = Gaps(Count(children), spacing);
    const ScratchVector<float> lengths = LengthsAlong(children, room - gaps);
    float offset = AlignedOffset(axis, length, Sum(lengths) + gaps);
    for (int i = 0; i < Count(children); ++i) {
        PlaceChild(*children[i], axis, offset, lengths[i]);
        offset += lengths[i] + spacing;
    }
}

ScratchVector<float> LinearLayout::LengthsAlong(const ScratchVector<RectTransform*>& children, float room) const {
    constexpr float kSlack = 0.01f;
    ScratchVector<float> lengths;
    lengths.reserve(children.size());
    float weights = 0.0f;
    float free = room;
    for (const RectTransform* child : children) {
        const bool flexible = child->flexible > 0.0f;
        lengths.push_back(flexible ? child->minSize[along] : child->PreferredLength(along));
        weights += flexible ? child->flexible : 0.0f;
        free -= lengths.back();
    }
    if (free < -kSlack) {
        Squeeze(children, along, room, lengths);
        return lengths;
    }

    for (int i = 0; i < Count(children); ++i) {
        const RectTransform& child = *children[i];
        if (child.flexible > 0.0f) lengths[i] = Limited(child, along, lengths[i] + free * child.flexible / weights);
    }
    return lengths;
}

int GridLayout::CellsAlong(int axis, int childCount) const {
    const int filledAxis = rows > 0 ? 1 : 0;
    int perLine = rows > 0 ? rows : columns;
    if (perLine <= 0) {
        constexpr float kSlack = 0.01f;
        const float room = Transform().Length(0) - padding.Total().x + spacing.x + kSlack;
        perLine = Clamp(FloorToInt(room / (cellSize.x + spacing.x)), 1, std::max(childCount, 1));
    }
    return axis == filledAxis ? perLine : (childCount + perLine - 1) / perLine;
}

float GridLayout::Measure(int axis) const {
    const int childCount = Count(LaidOutChildren());
    const bool followsWidth = axis == 0 && rows <= 0 && columns <= 0;
    const int cells = followsWidth ? childCount : CellsAlong(axis, childCount);
    return static_cast<float>(cells) * cellSize[axis] + Gaps(cells, spacing[axis]) + padding.Total()[axis];
}

void GridLayout::Arrange(int axis, float length) const {
    const ScratchVector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;

    const int cells = CellsAlong(axis, Count(children));
    const float gaps = Gaps(cells, spacing[axis]);
    const float shared = std::max(length - padding.Total()[axis] - gaps, 0.0f) / static_cast<float>(cells);
    const float cell = cellSize[axis] > 0.0f ? cellSize[axis] : shared;
    const float start = AlignedOffset(axis, length, cell * static_cast<float>(cells) + gaps);

    const int filledAxis = rows > 0 ? 1 : 0;
    const int perLine = CellsAlong(filledAxis, Count(children));
    for (int i = 0; i < Count(children); ++i) {
        const int index = axis == filledAxis ? i % perLine : i / perLine;
        PlaceChild(*children[i], axis, start + static_cast<float>(index) * (cell + spacing[axis]), cell);
    }
}

}  // namespace kv
