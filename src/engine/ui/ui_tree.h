#pragma once

#include <span>

#include "engine/base/scratch_vector.h"
#include "engine/ui/rect_transform.h"

namespace kv {

class Control;
class Widget;

/// An object that is on show, as its widgets and those above it describe it.
struct UiNode {
    /// What passes down to the children.
    struct Inherited {
        Rect clip;  ///< Screen pixels.
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksPointers = true;
        bool closing = false;
        bool scrolled = false;  ///< Inside a scroll view.
    };

    RectTransform* transform = nullptr;
    Inherited state;
    Control* control = nullptr;
    bool catchesPointers = false;
    bool hidden = false;  ///< Leaves it out of the tree, with all under it.

    int end = 0;          ///< The index after its last descendant.
    int firstWidget = 0;  ///< See `UiTree::WidgetsOf`.
    int widgetCount = 0;
};

/// What a press at some pixel would meet.
struct UiHit {
    Object* object = nullptr;  ///< The frontmost that stops pointers; null when it misses the UI.
    Object* target = nullptr;  ///< Whose handlers get it; null when it is swallowed.
};

/// Every canvas's objects in drawing order. It holds a layout pass open, so let go of it before any game code runs.
class UiTree {
public:
    UiTree();

    const ScratchVector<UiNode>& Nodes() const { return nodes; }
    std::span<Widget* const> WidgetsOf(const UiNode& node) const;

    UiHit HitTest(Vec2 pixel) const;

private:
    void Collect(Object& object, const UiNode::Inherited& inherited);

    RectTransform::Pass pass;
    ScratchVector<UiNode> nodes;
    ScratchVector<Widget*> widgets;
};

}  // namespace kv
