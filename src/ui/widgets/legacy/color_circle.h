#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kv {

/// The handle of a colour picker, dragged within a box at the screen's lower left.
class ColorCircle final : public Component, public PointerHandler {
public:
    using RetureTextuePosition = Event<Vec2>;

    RetureTextuePosition getPos;  ///< Raised with the handle's anchored position.
    int width = 256;
    int height = 256;

    void OnDrag(const PointerEvent& event) override;
    void setShowColor();
};

}  // namespace kv
