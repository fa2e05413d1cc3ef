#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace kv {

class Graphic;

/// A full-screen wash of colour that moves between named states in real time. It swallows input while it shows.
class Background final : public Component {
public:
    enum class ColorState { Light, Dark, TransparentGrey, TransparentLight, Transparent };

    Ref<Graphic> bgImage;
    Color lightGrey, DarkGrey, TransparentGrey, TransparentLight;
    Color Transparent = kClear;
    ColorState colorState = ColorState::Transparent;  ///< The state last asked for.
    bool DisableOnTransparent = true;

    void SetBGColor(ColorState state, float seconds);
    void SetColor() { SetBGColor(colorState, 0.4f); }

    // Nothing reads these.
    float TranslationSpeed = 0.4f;
    bool unscaledTime = false;

private:
    Color ColorOf(ColorState state) const;

    Color toColor;
    Tween transition;
};

}  // namespace kv
