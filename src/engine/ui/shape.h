#pragma once

#include <optional>

#include "engine/math/color.h"

namespace kv {

/// A soft copy of a shape around it; with a bright colour and no offset, a glow.
struct Shadow {
    Color color = kClear;
    Vec2 offset;
    float blur = 0.0f;  ///< Width of the soft edge. Texts and icons have a hard one.
};

/// How a box is drawn, apart from its colour. Lengths are in canvas units.
struct Shape {
    static constexpr float kRound = 1.0e6f;  ///< The corner radius of a circle or a pill.

    enum class Gradient { Down, Right };
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

    float cornerRadius = 0.0f;
    float skew = 0.0f;         ///< Units to the right per unit up: 0.2 leans a box like slanted text.
    float ringWidth = 0.0f;    ///< Above 0, only a band this wide along the edge is drawn.
    float borderWidth = 0.0f;  ///< Inside the edge.
    Color borderColor = kWhite;
    Shadow shadow;

    std::optional<Color> gradientTo;  ///< The colour at the far side; the box's own is at the near one.
    Gradient gradient = Gradient::Down;

    float fillAmount = 1.0f;  ///< The part that is drawn, 0..1.
    Fill fill = Fill::FromLeft;
    float fillStart = 0.0f;    ///< Of a radial fill: degrees clockwise from the top.
    float fillSweep = 360.0f;  ///< Degrees that a full radial fill covers; negative runs anticlockwise.
};

}  // namespace kv
