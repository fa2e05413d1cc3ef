#pragma once

#include "engine/scene/component.h"

namespace kv {

class Button;
class ButtonAnimation;
class ColorToggler;
class PanelTween;

/// One card of the prize-box picker.
class boxprize final : public Component {
public:
    Ref<Button> button;
    Ref<ButtonAnimation> buttonAnimation;
    Ref<PanelTween> secretTween;  ///< The back.
    Ref<PanelTween> PrizeTween;   ///< The face.
    Ref<ColorToggler> colorToggler;

    /// Face down, and ready to be picked.
    void SetDefault();
    /// Turns it over.
    void Click();
    /// Of every graphic on and under the object.
    static void SetAlphaValue(Object& object, float alpha);

private:
    void SetPicked(bool picked);
};

}  // namespace kv
