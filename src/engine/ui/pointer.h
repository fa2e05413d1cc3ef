#pragma once

#include "engine/math/math.h"

namespace kv {

/// A finger or the mouse. Positions are screen pixels, y up; `RectTransform::ScreenToLocal` converts them.
struct PointerEvent {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
};

/// A second base for a component that reacts to pointers; its object's rectangle catches them without any graphic.
/// A press goes to every handler of the nearest object that has one, and stays with them until it ends.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Whenever the pressed pointer moves, wherever it is.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// The pressed pointer slides off the object, or back onto it.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`, also when the object has been hidden or a scroll view takes the pointer over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the pointer was lifted over the object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// True keeps an enclosing scroll view from taking over a pointer that moves.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerHandler() = default;
};

/// Hands the frame's touches to the UI.
namespace Pointers {

/// Something of the UI would catch a press at this pixel (y up).
bool IsOverUi(Vec2 pixel);
/// The touch with this id began on the UI, and is still down or was lifted in this frame.
bool IsHeldByUi(int touchId);

/// Driven by the application.
void Dispatch();

}  // namespace Pointers

/// Some touch is held by the UI; without any touch, the mouse rests over it.
bool IsPointerOverUi();

}  // namespace kv
