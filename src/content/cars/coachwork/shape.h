#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kv::coachwork {

/// A convex polygon, anticlockwise.
using Shape = std::vector<Vec2>;

/// The convex hull of the points.
Shape ShapeAround(std::vector<Vec2> points);
Shape Rectangle(Vec2 corner, Vec2 opposite);
Shape Disc(Vec2 centre, float radius);
/// A straight stroke that reaches a little past both ends, so that the strokes of a line join up.
Shape Stroke(Vec2 from, Vec2 to, float width);

/// Cuts each sharp corner to a curve that starts `radius` before it.
Shape Rounded(const Shape& shape, float radius);
/// Moves every edge outwards.
Shape Grown(const Shape& shape, float margin);
/// Empty when they do not overlap.
Shape Overlap(Shape shape, const Shape& other);

struct Extent {
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};

    void Include(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bool Meets(const Extent& other) const {
        return low.x <= other.high.x && high.x >= other.low.x && low.y <= other.high.y && high.y >= other.low.y;
    }
};

Extent ExtentOf(const Shape& shape);

/// The line through one edge of a shape.
struct Edge {
    Vec2 outwards;
    float offset = 0.0f;

    /// Positive outside the shape.
    float Distance(Vec2 point) const { return outwards.x * point.x + outwards.y * point.y - offset; }
};

std::vector<Edge> EdgesOf(const Shape& shape);

}  // namespace kv::coachwork
