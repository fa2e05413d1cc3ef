#pragma once

#include "engine/math/color.h"
#include "engine/render/drawable.h"

namespace kv {

/// The glow of a lamp at its object, or of the sun. Whatever stands in front of it hides it.
class Flare : public Drawable {
public:
    Color color;
    float brightness = 1.0f;  ///< 0 hides it; 0.2 is a clear glow and 1 dazzles.
    float size = 1.0f;        ///< m across at brightness 1; for a directional one, in heights of the screen.
    float fadeSpeed = 3.0f;   ///< The higher, the more abruptly a `facing` lamp dims as it turns away.
    /// In the object's space: the way a lamp shines. Zero shows it from every side.
    Vec3 facing;
    /// Infinitely far away, against the object's forward axis: put it on the sun's `Light`.
    bool directional = false;

    void Submit(DrawQueue& queue) const override;
};

}  // namespace kv
