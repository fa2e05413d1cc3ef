#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

class Image;
class PanelTween;

/// The look of an on/off switch: a knob that slides and a track that changes colour.
class Toggler final : public Component {
public:
    Ref<Image> Track;
    Ref<PanelTween> tween;  ///< Open while on.
    Color disabled;
    Color enabledC;

    void ChangeState(bool isOn);
};

/// Gives a plain button a state.
class myToggleButton final : public Component {
public:
    using BoolEvent = Event<bool>;

    bool isOn = false;
    BoolEvent stateChangedEvent;

    void ChangeState() { isOn = !isOn; }
    void OnClick() { stateChangedEvent.Raise(isOn); }
};

}  // namespace kv
