#pragma once

#include <utility>

#include "engine/ui/shape.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace kv {

/// A box of its colour, or its sprite tinted by that colour, in the look that the fields of `Shape` give it. An icon
/// is centred, as large as fits, and takes only the gradient, the fill and the shadow.
class Image : public Graphic, public Shape {
public:
    /// How a texture meets a rectangle of another shape.
    enum class Scaling { Stretch, Contain, Cover };

    Sprite sprite;
    Scaling scaling = Scaling::Stretch;
    Insets slices;  ///< Texels at the texture's sides that keep their size, one unit each. Overrides the shape.

    Image() = default;
    explicit Image(Color boxColor, float radius = 0.0f) : Shape{.cornerRadius = radius} { color = boxColor; }
    explicit Image(Sprite shown, Color tint = kWhite) : sprite(std::move(shown)) { color = tint; }

    void Draw(UiPainter& painter, const Rect& rect) const override;

private:
    void DrawTexture(UiPainter& painter, const Rect& rect) const;
    void DrawSlices(UiPainter& painter, const Rect& rect) const;
};

/// Frosted glass: the 3D scene behind it, blurred, under a wash of its colour. It hides the UI behind it, and the
/// colour's alpha fades the whole of it.
class BlurImage final : public Graphic {
public:
    float spriteBlending = 0.5f;  ///< 0 is only the blur, 1 only the colour.
    float cornerRadius = 0.0f;

    void Draw(UiPainter& painter, const Rect& rect) const override;
};

}  // namespace kv
