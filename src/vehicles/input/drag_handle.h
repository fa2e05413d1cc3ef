#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kv {

/// Tells when a finger takes hold of its object's rectangle, and when it lets go.
class DragHandle final : public Component, public PointerHandler {
public:
    Event<> onGrabbed;
    Event<> onDropped;

    void OnPointerDown(const PointerEvent& /*event*/) override { onGrabbed.Raise(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { onDropped.Raise(); }
};

}  // namespace kv
