#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kv {

class Toggle;

/// A one-of-many group that works through its members' change events. Call `AddListener` once the members are set.
class ToggleGroupHelper final : public Component {
public:
    std::vector<Ref<Toggle>> toggles;
    Ref<Toggle> activeToggle;
    bool allowSwitchOff = false;
    bool activateAsLast = false;  ///< The chosen toggle fires once more after the others have switched off.

    void AddListener();
    void ToggleValueChanged(Toggle& change);

    /// These do nothing for what is no member.
    void ActivateToggle(int i);
    void ActivateToggle(Toggle& t);
    void SetAllTogglesOff();
    void SetAllTogglesOffWithoutNotification();

    /// Collect the toggles whose `ToggleHelper` names this group: under the whole canvas, or under this object.
    void GetAllToggles();
    void GetChildToggles() { Collect(Owner()); }

private:
    /// The first member that is on becomes the active one, and fires.
    void OnCreate() override;
    void Collect(Object& root);
};

/// The object of the canvas around `object`, or its root.
Object& CanvasAround(Object& object);

/// Marks its object's toggle as a member of a group.
class ToggleHelper final : public Component {
public:
    Ref<ToggleGroupHelper> toggleGroupHelper;
};

}  // namespace kv
