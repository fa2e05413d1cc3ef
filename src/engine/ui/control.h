#pragma once

#include <string>

#include "engine/time/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace kv {

/// Something the player operates. It has no picture of its own, but makes its object and all under it look hovered,
/// pressed or disabled.
class Control : public Widget, public PointerHandler {
public:
    /// The player has clicked some button or toggle; raised before its own event.
    static inline Event<Control&> onAnyClicked;

    std::string action;  ///< Names what is bound to it: "GameModes.SelectGameMode(Time)".
    bool interactable = true;
    bool showsStates = true;  ///< Off for a backdrop, which should look the same whatever happens to it.

    /// `interactable`, and neither in a closing panel nor in a group that is not.
    bool IsInteractable() const;
    /// 0 at rest .. 1 held down.
    float PressAmount() const { return pressAmount; }

    void Describe(UiNode& node) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

private:
    void ShowPressed(bool pressed);

    float pressAmount = 0.0f;
    Tween pressTween;
};

}  // namespace kv
