/*
 * Lays out children in a row or a column from three figures per child: minimum, preferred and
 * flexible. `Total` combines them, adding along the stacking direction and taking the largest
 * across it. `ArrangeAlong` then divides the given length by those totals, while `ArrangeAcross`
 * sizes each child on its own.
 */
#include "ui/widgets/legacy/flex_layout.h"

#include "engine/ui/rect_transform.h"

namespace kv {

void FlexLayout::Arrange(int direction, float length) const {
    StacksAlong(direction) ? ArrangeAlong(direction, length) : ArrangeAcross(direction, length);
}

FlexLayout::Demand FlexLayout::DemandOf(const RectTransform& child, int direction) const {
    const bool expands = direction == 0 ? childForceExpandWidth : childForceExpandHeight;
    // Forced expansion lifts a weight to at least 1 and leaves larger weights as they are.
    return {child.minSize[direction], child.PreferredLength(direction),
            std::max(child.flexible, expands ? 1.0f : 0.0f)};
}

FlexLayout::Demand FlexLayout::Total(int direction) const {
    const bool along = StacksAlong(direction);
    const auto combine = [along](float total, float child) { return along ? total + child : std::max(total, child); };

    Demand total;
    const ScratchVector<RectTransform*> children = LaidOutChildren();
    for (const RectTransform* child : children) {
        const Demand demand = DemandOf(*child, direction);
        total = {combine(total.min, demand.min), combine(total.preferred, demand.preferred),
                 combine(total.flexible, demand.flexible)};
    }

    float fixed = padding.Total()[direction];
    // Three children have two gaps. Without the check for none, the unsigned size minus 1 would
    // wrap to a huge number.
    if (along && !children.empty()) fixed += spacing * static_cast<float>(children.size() - 1);
    return {total.min + fixed, std::max(total.min, total.preferred) + fixed, total.flexible};
}

void FlexLayout::ArrangeAlong(int direction, float length) const {
    const Demand total = Total(direction);
    const float spare = std::max(length - total.preferred, 0.0f);
    // Minimums of 50 and 50 with preferred sizes of 100 and 150 total 100 and 250. A length of 175
    // is halfway, so the children get 75 and 100. Padding and spacing are in both totals and don't
    // shift the share.
    const float granted = InverseLerp(total.min, total.preferred, length);
    // With 60 to spare and weights of 1 and 2, the children gain 20 and 40.
    const float perFlexible = total.flexible > 0.0f ? spare / total.flexible : 0.0f;

    float position = direction == 0 ? padding.left : padding.top;
    if (total.flexible == 0.0f && spare > 0.0f) {
        // Flexible children would use up the spare length, so the block needs aligning only when
        // there are none.
        position = AlignedOffset(direction, length, total.preferred - padding.Total()[direction]);
    }
    for (RectTransform* child : LaidOutChildren()) {
        const Demand demand = DemandOf(*child, direction);
        const float size = Lerp(demand.min, demand.preferred, granted) + demand.flexible * perFlexible;
        PlaceChild(*child, direction, position, size);
        position += size + spacing;
    }
}

void FlexLayout::ArrangeAcross(int direction, float length) const {
    const float room = length - padding.Total()[direction];
    for (RectTransform* child : LaidOutChildren()) {
        const Demand demand = DemandOf(*child, direction);
        // In a room of 100, a child that prefers 80 stays at 80 and a flexible one takes 100. A
        // minimum above the room wins and overflows it.
        const float size = Clamp(room, demand.min, demand.flexible > 0.0f ? length : demand.preferred);
        PlaceChild(*child, direction, AlignedOffset(direction, length, size), size);
    }
}

}  // namespace kv
