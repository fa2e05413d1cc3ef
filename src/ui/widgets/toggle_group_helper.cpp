/*
 * Keeps one toggle of a group on by reacting to change events. `Collect` finds the members by
 * their markers, `AddListener` subscribes to them, and `ToggleValueChanged` switches the others
 * off. Its own changes can come back as events, and `activeToggle` tells it which of those to
 * ignore. `ActivateToggle` just switches a member on and leaves the rest to that handler.
 */
#include "ui/widgets/toggle_group_helper.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"

namespace kv {

Object& CanvasAround(Object& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    return canvas ? canvas->Owner() : object.Root();
}

void ToggleGroupHelper::AddListener() {
    for (const Ref<Toggle>& member : toggles) {
        // Dropping the old subscription first keeps a repeated call from handling each change
        // twice.
        member->onValueChanged.Unsubscribe(this);
        member->onValueChanged.Subscribe(this, [this, member](bool) { ToggleValueChanged(*member); });
    }
}

void ToggleGroupHelper::ToggleValueChanged(Toggle& change) {
    const bool wasActive = activeToggle == &change;
    if (change.IsOn() && !wasActive) {
        // Set before the loop: the previous toggle is then no longer active, so its switch-off is
        // ignored. Otherwise, without `allowSwitchOff`, it would be switched on again.
        activeToggle = change;
        for (const Ref<Toggle>& member : toggles) {
            if (member != activeToggle) member->SetOn(false);
        }
        if (activateAsLast) change.Fire();
    } else if (!change.IsOn() && wasActive) {
        if (allowSwitchOff) {
            activeToggle = nullptr;
        } else {
            // Undoes the switch-off. The event this raises finds the toggle on and already active,
            // so it goes no further.
            change.SetOn(true);
        }
    }
}

void ToggleGroupHelper::ActivateToggle(int i) {
    if (HasIndex(toggles, i)) toggles[i]->SetOn(true);
}

void ToggleGroupHelper::ActivateToggle(Toggle& t) {
    if (Contains(toggles, &t)) t.SetOn(true);
}

void ToggleGroupHelper::SetAllTogglesOff() {
    // Cleared first, or the handler would switch the active toggle back on where `allowSwitchOff`
    // is false.
    activeToggle = nullptr;
    for (const Ref<Toggle>& member : toggles) member->SetOn(false);
}

void ToggleGroupHelper::SetAllTogglesOffWithoutNotification() {
    activeToggle = nullptr;
    for (const Ref<Toggle>& member : toggles) member->SetOnSilently(false);
}

void ToggleGroupHelper::GetAllToggles() {
    Collect(CanvasAround(Owner()));
}

void ToggleGroupHelper::OnCreate() {
    const Ref<Toggle>* first = FindIf(toggles, [](const Ref<Toggle>& member) { return member->IsOn(); });
    if (first == nullptr) return;
    activeToggle = *first;
    activeToggle->Fire();
}

void ToggleGroupHelper::Collect(Object& root) {
    toggles.clear();
    for (Toggle* toggle : root.FindAllInChildren<Toggle>()) {
        const auto* marker = toggle->Owner().Find<ToggleHelper>();
        if (marker && marker->toggleGroupHelper == this) toggles.emplace_back(toggle);
    }
}

}  // namespace kv
