/*
 * Switches toggles, shows the look that fits their state and keeps a group to one active member.
 * State changes go through `Change`, which switches the new toggle on before it switches the old
 * one off, and raises its own event last.
 */
#include "engine/ui/toggle.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"

namespace kv {

void Toggle::SetLooks(Object* whileOn, Object* whileOff) {
    onLook = whileOn;
    offLook = whileOff;
    ShowState();
}

ToggleGroup* Toggle::Group() const {
    return group.Get();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group) std::erase(group->toggles, this);
    group = newGroup;
    if (!group) return;

    // A newcomer gives way, without an event, to the toggle that is already on.
    if (on && group->ActiveToggle()) SetOnSilently(false);
    std::erase_if(group->toggles, [](const Ref<Toggle>& toggle) { return !toggle; });
    group->toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (!interactable) return;
    onAnyClicked.Raise(*this);
    if (!on || !group || group->allowSwitchOff) SetOn(!on);
}

void Toggle::Change(bool value, bool notify) {
    if (on == value) return;
    // Looked up before `on` changes, or the search could find this toggle itself.
    Toggle* previous = value && group ? group->ActiveToggle() : nullptr;
    on = value;
    ShowState();
    if (previous) previous->Change(false, notify);
    // The old toggle's handler may have switched this one back, and then there is no change left
    // to report.
    if (notify && on == value) onValueChanged.Raise(value);
}

void Toggle::ShowState() {
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

Toggle* ToggleGroup::ActiveToggle() const {
    const Ref<Toggle>* active = FindIf(toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return active ? active->Get() : nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    if (Toggle* active = ActiveToggle()) active->SetOn(false);
}

}  // namespace kv
