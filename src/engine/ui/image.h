#pragma once

#include <optional>

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace kv {

/// A soft copy of a shape around it; with a bright colour and no offset, a glow.
struct Shadow {
    Color color = kClear;
    Vec2 offset;
    float blur = 0.0f;  ///< Width of the soft edge. Texts have a hard one.
};

/// A box of its colour, or its sprite tinted by that colour. An icon is centred, as large as fits, and takes only the
/// colour, the gradient, a straight fill and a hard shadow. Lengths are in canvas units.
class Image : public Graphic {
public:
    static constexpr float kRound = 1.0e6f;  ///< The corner radius of a circle or a pill.

    enum class Gradient { Down, Right };
    /// How a texture meets a rectangle of another shape.
    enum class Scaling { Stretch, Contain, Cover };
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

    Sprite sprite;
    Scaling scaling = Scaling::Stretch;
    Insets slices;  ///< Texels at the texture's sides that keep their size, one unit each.

    float cornerRadius = 0.0f;
    float skew = 0.0f;         ///< Units to the right per unit up: 0.2 leans a box like slanted text.
    float ringWidth = 0.0f;    ///< Above 0, only a band this wide along the edge is drawn.
    float borderWidth = 0.0f;  ///< Inside the edge.
    Color borderColor = kWhite;
    Shadow shadow;

    std::optional<Color> gradientTo;  ///< The colour at the far side; `color` is at the near one.
    Gradient gradient = Gradient::Down;

    float fillAmount = 1.0f;  ///< The part that is drawn, 0..1.
    Fill fill = Fill::FromLeft;
    float fillStart = 0.0f;    ///< Of a radial fill: degrees clockwise from the top.
    float fillSweep = 360.0f;  ///< Degrees that a full radial fill covers; negative runs anticlockwise.

    Image() = default;
    explicit Image(Color boxColor, float radius = 0.0f) : cornerRadius(radius) { color = boxColor; }
    explicit Image(Sprite shown, Color tint = kWhite) : sprite(std::move(shown)) { color = tint; }

    void Draw(UiPainter& painter, const Rect& rect) const override;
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
