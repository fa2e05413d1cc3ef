#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

class Image;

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
