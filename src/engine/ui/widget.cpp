/*
 * Folds each widget's settings into its object's node, combining with what is there, so a group or
 * mask can only narrow inherited state.
 */
#include "engine/ui/widget.h"

#include "engine/ui/ui_tree.h"

namespace kv {

void Graphic::Describe(UiNode& node) {
    node.catchesPointers |= raycastTarget;
}

void CanvasGroup::Describe(UiNode& node) {
    node.hidden |= alpha <= 0.0f;
    node.state.alpha *= Clamp01(alpha);
    node.state.interactable &= interactable;
    node.state.blocksPointers &= blocksRaycasts;
}

void Mask::Describe(UiNode& node) {
    node.state.clip = node.state.clip.Intersection(node.transform->ScreenRect());
}

}  // namespace kv
