#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

class BlurImage;

/// The frosted backdrop behind the menus, which moves between named states.
class BackgroundBlur final : public Component {
public:
    enum class ColorState { LightBlur, DarkBlur, LightOpacity, DarkOpacity, Dark, Transparent };

    struct Pair {
        Color color = kClear;
        float blending = 0.0f;  ///< 0 is only the blur, 1 only the colour.
    };

    Ref<BlurImage> bgImage;
    std::array<Pair, 6> states;                       ///< In the order of `ColorState`.
    ColorState colorState = ColorState::Transparent;  ///< The state last asked for.
    float TranslationSpeed = 0.4f;                    ///< Seconds of the running transition.
    bool DisableOnTransparent = true;
    bool unscaledTime = false;  ///< Real time instead of game time.

    void SetBGColor(ColorState state, float seconds);
    /// By the state's number, brought into range.
    void SetBGColor(int state, float seconds);
    void SetColor() { SetBGColor(colorState, 0.4f); }

private:
    void OnFrame() override;

    Pair from;
    Pair to;
    float time = 0.0f;  ///< Seconds left.
};

}  // namespace kv
