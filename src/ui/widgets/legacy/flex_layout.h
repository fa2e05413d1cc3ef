#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace kv {

/// A row or a column whose children get between their minimum and their preferred size, and share out the rest.
class FlexLayout final : public LayoutGroup {
public:
    /// Names the lines between the children: `Vertical` makes a row, `Horizontal` a column.
    enum class Axis { Vertical, Horizontal };

    float spacing = 0.0f;
    bool childForceExpandWidth = true;  ///< Every child is flexible in that direction.
    bool childForceExpandHeight = true;
    Axis axis = Axis::Vertical;
    std::vector<Ref<RectTransform>> pinned;  ///< Nothing reads this.

    float Measure(int direction) const override { return Total(direction).preferred; }
    void Arrange(int direction, float length) const override;

private:
    struct Demand {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };

    bool StacksAlong(int direction) const { return direction == static_cast<int>(axis); }
    Demand DemandOf(const RectTransform& child, int direction) const;
    /// Of all children, with padding and spacing.
    Demand Total(int direction) const;
    void ArrangeAlong(int direction, float length) const;
    void ArrangeAcross(int direction, float length) const;
};

}  // namespace kv
