#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace kv {

class Image;

/// The handle of a colour picker, dragged within a box at the screen's lower left.
class ColorCircle final : public Component, public PointerHandler {
public:
    using RetureTextuePosition = Event<Vec2>;

    RetureTextuePosition getPos;  ///< Raised with the handle's anchored position.
    int width = 256;
    int height = 256;

    void OnDrag(const PointerEvent& event) override;
    void setShowColor();
};

/// A colour swatch whose icon stays readable on it.
class CheckTextColor final : public Component {
public:
    Ref<Image> image;
    Ref<Image> icon;

    void ChangeColor(Color color);
};

/// The brightness that the eye sees, 0..1.
float GreyValue(Color color);

}  // namespace kv
