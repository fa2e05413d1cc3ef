#include "engine/ui/control.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/ui_tree.h"

namespace kv {
namespace {

constexpr float kPressTime = 0.05f;
constexpr float kReleaseTime = 0.15f;

bool AllowsInput(const Object& object) {
    const auto* group = object.Find<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
    const auto* panel = object.Find<PanelTween>();
    if (panel && panel->IsEnabled() && panel->IsDismissed()) return false;
    return object.Parent() == nullptr || object.Find<Canvas>() || AllowsInput(*object.Parent());
}

}  // namespace

bool Control::IsInteractable() const {
    return interactable && AllowsInput(Owner());
}

void Control::Describe(UiNode& node) {
    node.control = this;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    ShowPressed(interactable);
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    ShowPressed(false);
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
    ShowPressed(KeepsDrags());
}

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
    ShowPressed(interactable);
}

void Control::ShowPressed(bool pressed) {
    pressTween.To(*this, &Control::pressAmount, pressed ? 1.0f : 0.0f, pressed ? kPressTime : kReleaseTime)
        .Eased(Ease::Out);
}

}  // namespace kv
