#pragma once

#include "engine/ui/button.h"

namespace kv {

class PanelTween;

/// A button that shrinks under the finger.
class MyButton final : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Tween scaling;
};

/// Clicks when its object is pressed, and plays a panel tween open for as long as it is held.
class ButtonAnimation final : public Component, public PointerHandler {
public:
    Ref<PanelTween> tween;  ///< Open while pressed. May be empty: the click alone is feedback enough.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace kv
