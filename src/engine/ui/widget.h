#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace kv {

class UiPainter;
struct UiNode;

/// A component of an object under a `Canvas`. An object's widgets are drawn in the order they were added, then its
/// children in their order.
class Widget : public Component {
public:
    RectTransform& Transform() const { return RectTransform::Of(Owner()); }

    /// States what this widget means for its object and those under it.
    virtual void Describe(UiNode& /*node*/) {}
    /// `rect` is the object's own, about its pivot.
    virtual void Draw(UiPainter& /*painter*/, const Rect& /*rect*/) const {}
    virtual void DrawOverChildren(UiPainter& /*painter*/, const Rect& /*rect*/) const {}
};

/// An image or a text.
class Graphic : public Widget {
public:
    Color color = kWhite;
    /// Stops pointers, even when clear, and hands them to the nearest handler on this object or above it.
    /// Texts start without.
    bool raycastTarget = true;

    void Describe(UiNode& node) override;
};

/// Acts on its object and all under it.
class CanvasGroup final : public Widget {
public:
    float alpha = 1.0f;          ///< At 0 nothing is drawn, and pointers pass through.
    bool interactable = true;    ///< Off: pointers are swallowed, and nothing reacts.
    bool blocksRaycasts = true;  ///< Off: pointers pass through.

    void Describe(UiNode& node) override;
};

/// Cuts off what lies outside its object's rectangle (which should be upright), for the eye and for pointers.
class Mask final : public Widget {
public:
    void Describe(UiNode& node) override;
};

}  // namespace kv
