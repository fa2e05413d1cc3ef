#pragma once

#include "engine/math/math.h"

namespace kv {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the lower left corner, (1, 1) the upper right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// Touching counts.
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// Distances inwards from the four sides: `{16}`, `{24, 12}` or `{left, top, right, bottom}`.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    /// Both sides of each axis together.
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// The nine places in a rectangle, for anchors and for alignment.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// As a fraction of the rectangle from its lower left corner.
inline Vec2 FractionOf(Align place) {
    const int index = static_cast<int>(place);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

/// A map of the plane: where it takes the two unit vectors and the origin.
struct Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin;

    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }

    bool IsFlat() const { return x.x * y.y == x.y * y.x; }
    /// A flat map's inverse takes everything to zero.
    Affine Inverse() const;
    /// The upright rectangle around the image of `rect`.
    Rect Around(const Rect& rect) const;
};

}  // namespace kv
