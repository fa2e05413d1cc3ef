#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"

namespace kv {

/// A cubic Hermite curve through keys. It holds its end values outside them, and is 0 without keys.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;
    };

    Curve() = default;
    /// Keys without slopes are flat, so `{{0, 0}, {1, 1}}` eases in and out.
    Curve(std::initializer_list<Key> initial);

    /// Straight lines between (time, value) points.
    static Curve Linear(std::initializer_list<Vec2> points);

    /// Keeps the keys in time order; one at an occupied time is ignored.
    void AddKey(Key key);
    /// Gives every key the slope between its neighbours.
    void Smooth();

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    float Slope(std::size_t from, std::size_t to) const;

    std::vector<Key> keys;
};

/// Colours blended along a line. White without stops.
struct Gradient {
    struct Stop {
        float time = 0.0f;
        Color color;
    };

    std::vector<Stop> stops;  ///< In time order.

    Color Evaluate(float time) const;
};

}  // namespace kv
