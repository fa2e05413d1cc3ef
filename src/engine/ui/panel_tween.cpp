/*
 * Drives one number, `openness`, from which the whole look follows; `SetOpen` moves it by tween
 * and `Snap` sets it at once.
 */
#include "engine/ui/panel_tween.h"

#include "engine/scene/object.h"
#include "engine/ui/ui_tree.h"

namespace kv {

void PanelTween::SetOpen(bool value, std::optional<float> seconds) {
    if (value != open) {
        const float time = seconds.value_or(duration);
        if (time <= 0.0f) return Snap(value);

        // Set before the motion starts, so that a closing panel already counts as dismissed.
        open = value;
        motion.Start(openness, open ? 1.0f : 0.0f, time, [this](float amount) { openness = amount; }).Eased(ease);
        // `Snap` may deactivate the object, so it waits until the closing motion has been seen.
        if (!open) motion.Then([this] { Snap(false); });
    }
    // Last, so that what wakes up already finds the panel open.
    if (open) Owner().SetActive(true);
}

void PanelTween::Snap(bool value) {
    motion.Stop();
    open = value;
    openness = open ? 1.0f : 0.0f;
    if (open || deactivateWhenClosed) Owner().SetActive(open);
}

void PanelTween::Describe(UiNode& node) {
    node.hidden |= IsGone();
    node.state.alpha *= Alpha();
    node.state.closing |= IsDismissed();
    node.state.interactable &= !IsDismissed();
}

}  // namespace kv
