#pragma once

namespace kv::HollowfenTools {

/// A number on its way from one value to another along an easing curve.
struct FloatTransition {
    enum class Ease { Smooth, Linear, Bounce, Accelerate, Decelerate, Elastic, Back };

    FloatTransition(float from, float to, float seconds, Ease curve)
        : start(from), end(to), duration(seconds), ease(curve) {}

    /// Gives the value at the present progress, then moves on by `timeStep` seconds.
    float Update(float timeStep);
    /// 0 at progress 0 and 1 at progress 1; `Elastic` and `Back` overshoot in between.
    static float Smooth(Ease ease, float progress);

    float start;
    float end;
    float duration;  ///< Seconds.
    float current = 0.0f;
    float progress = 0.0f;  ///< 0..1.
    Ease ease;
};

}  // namespace kv::HollowfenTools
