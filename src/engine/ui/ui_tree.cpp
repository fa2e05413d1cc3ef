/*
 * Flattens the canvases' objects into one depth-first array, which is read backwards to find the
 * frontmost object under a pixel. Each object's widgets first adjust its node, and the resulting
 * state is what its children start from.
 */
#include "engine/ui/ui_tree.h"

#include "engine/base/containers.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace kv {
namespace {

constexpr std::size_t kUsualNodeCount = 512;

bool HasHandler(Object& object) {
    bool found = false;
    object.Notify([&found](Component& component) { found |= dynamic_cast<PointerHandler*>(&component) != nullptr; });
    return found;
}

// The climb ends at the object that holds the canvas, which is itself still asked.
Object* NearestWithHandler(Object& object) {
    if (HasHandler(object)) return &object;
    return object.Parent() && !object.Find<Canvas>() ? NearestWithHandler(*object.Parent()) : nullptr;
}

}  // namespace

UiTree::UiTree() {
    nodes.reserve(kUsualNodeCount);
    widgets.reserve(kUsualNodeCount);
    for (const Canvas* canvas : Canvas::All()) Collect(canvas->Owner(), {.clip = {Vec2(), Vec2(Screen::Size())}});
}

std::span<Widget* const> UiTree::WidgetsOf(const UiNode& node) const {
    return std::span(widgets).subspan(node.firstWidget, node.widgetCount);
}

UiHit UiTree::HitTest(Vec2 pixel) const {
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!node->state.blocksPointers || !node->state.clip.Contains(pixel)) continue;
        if (!node->transform->ContainsScreenPoint(pixel)) continue;
        Object& object = node->transform->Owner();
        if (node->catchesPointers || HasHandler(object)) {
            // Under a group that isn't interactable the object is still returned, with a null
            // target, so the press doesn't reach what lies behind.
            return {&object, node->state.interactable ? NearestWithHandler(object) : nullptr};
        }
    }
    return {};
}

void UiTree::Collect(Object& object, const UiNode::Inherited& inherited) {
    UiNode node{.transform = &RectTransform::Of(object), .state = inherited, .firstWidget = Count(widgets)};
    object.Notify([&](Component& component) {
        if (auto* widget = dynamic_cast<Widget*>(&component)) widgets.emplace_back(widget)->Describe(node);
    });
    // Widgets added above stay in the array, but no node's range covers them.
    if (node.hidden) return;

    node.widgetCount = Count(widgets) - node.firstWidget;
    // An index outlasts the reallocations that adding descendants can cause; a reference might
    // not.
    const std::size_t index = nodes.size();
    nodes.push_back(node);
    // By index, since a scroll view makes its content when first measured.
    for (int i = 0; i < Count(object.Children()); ++i) {
        Object& child = *object.Children()[i];
        // The constructor walks each canvas separately, so entering a nested one here would list
        // it twice.
        if (child.IsActive() && !child.Find<Canvas>()) Collect(child, node.state);
    }
    // A leaf at index 4 gets 5.
    nodes[index].end = Count(nodes);
}

}  // namespace kv
