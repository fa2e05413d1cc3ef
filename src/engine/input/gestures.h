#pragma once

#include "engine/math/math.h"

namespace kv {

struct Touch;

/// What the fingers on the screen did together in this frame.
struct Gesture {
    using Filter = bool (*)(const Touch&);

    Vec2 drag;                ///< Of their middle, in pixels.
    float pinchRatio = 1.0f;  ///< Their spread before over their spread now. The mouse wheel counts too.
    float twist = 0.0f;       ///< Degrees anticlockwise.

    /// Of all fingers, or of those that `counts` accepts.
    static Gesture Read(Filter counts = nullptr);
};

}  // namespace kv
