/*
 * Tweens the graphic to a named state's colour, with the object switched on before the tween and
 * off after one that ends in `Transparent`.
 */
#include "ui/widgets/background.h"

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace kv {

void Background::SetBGColor(ColorState state, float seconds) {
    if (DisableOnTransparent) Owner().SetActive(true);
    colorState = state;
    toColor = ColorOf(state);
    transition.To(*bgImage, &Graphic::color, toColor, seconds).Then([this] {
        // Reads the member, not the `state` argument, so a newer request keeps the object active.
        if (DisableOnTransparent && colorState == ColorState::Transparent) Owner().SetActive(false);
    });
}

Color Background::ColorOf(ColorState state) const {
    switch (state) {
        case ColorState::Light: return lightGrey;
        case ColorState::Dark: return DarkGrey;
        case ColorState::TransparentGrey: return TransparentGrey;
        case ColorState::TransparentLight: return TransparentLight;
        case ColorState::Transparent: return Transparent;
    }
    // Reached only by a value outside the enum: the target stays as it was.
    return toColor;
}

}  // namespace kv
