#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/control.h"

namespace kv {

class ToggleGroup;

class Toggle : public Control {
public:
    /// On every real change, by the player or by `SetOn`.
    Event<bool> onValueChanged;

    /// Like `Button::Bind`; the handler takes the new state.
    template <class Target, class Handler>
    Toggle& Bind(std::string actionName, Target& target, Handler handler) {
        action = std::move(actionName);
        onValueChanged.Subscribe(&target, std::move(handler));
        return *this;
    }

    bool IsOn() const { return on; }
    void SetOn(bool value) { Change(value, /*notify=*/true); }
    void SetOnSilently(bool value) { Change(value, /*notify=*/false); }
    /// Raises the event with the present state.
    void Fire() { onValueChanged.Raise(on); }

    /// Objects that are active only while it is on, and only while it is off. Either may be null.
    void SetLooks(Object* whileOn, Object* whileOff = nullptr);

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Change(bool value, bool notify);
    void ShowState();

    bool on = false;
    Ref<Object> onLook;
    Ref<Object> offLook;
    Ref<ToggleGroup> group;
};

/// Keeps at most one of its toggles on. The old one hears that it is off before the new one hears that it is on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;  ///< Whether the player can switch off the one that is on. Code always can.

    /// Null when none is on.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

}  // namespace kv
