#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"

namespace kv {

/// The root of a tree of UI objects. It always fills the screen, also when its object is under another canvas.
class Canvas final : public Widget {
public:
    static inline const Vec2 kReferenceSize{1920.0f, 1080.0f};

    int sortOrder = 0;  ///< Higher is in front; among equals, the one enabled later.
    /// Unset, the reference size always fits: 4:3 gives 1920x1440 units, 21:9 gives 2520x1080.
    /// 0 makes the width match the reference, 1 the height.
    std::optional<float> matchWidthOrHeight;

    /// Pixels per unit.
    float Scale() const;
    /// The scale at which the reference size just fits the screen.
    static float FittingScale();

    /// Those running, back to front.
    static const std::vector<Canvas*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kv
