/*
 * Makes and combines convex polygons in the plane, kept anticlockwise. ShapeAround is the common
 * last step of operations that may disturb the order or leave spare points: it restores a convex
 * outline, or returns an empty shape when fewer than three corners remain. EdgesOf relies on the
 * anticlockwise order to tell outside from inside, and Grown and Overlap build on its edges.
 */
#include "content/cars/coachwork/shape.h"

namespace kv::coachwork {
namespace {

// Twice the signed area of the triangle: positive when the path a, b, c turns left, zero when it
// is straight.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

Shape ShapeAround(std::vector<Vec2> points) {
    constexpr float kStraight = 1e-7f;
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    Shape hull;
    // The first pass builds the lower side from left to right, the second the upper side from
    // right to left. For (0, 0), (1, 0), (2, 0) and (1, 1), the lower pass drops (1, 0) as
    // straight and the result is (0, 0), (2, 0), (1, 1).
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            // Counting from `start` keeps the second pass from removing corners of the first.
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= kStraight)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of one pass is the first of the other, so it is left out here.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    return hull.size() < 3 ? Shape() : hull;
}

Shape Rectangle(Vec2 corner, Vec2 opposite) {
    return ShapeAround({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}});
}

Shape Disc(Vec2 centre, float radius) {
    const int segments = radius > 0.055f ? 16 : (radius > 0.02f ? 12 : 6);
    Shape shape;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        shape.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return shape;
}

Shape Stroke(Vec2 from, Vec2 to, float width) {
    constexpr float kOverrun = 0.6f;
    // `along` is half the width long, so the overrun is 0.3 of the width at each end: 0.03 for a
    // stroke 0.1 wide.
    const Vec2 along = Normalized(to - from) * (width / 2.0f);
    const Vec2 left(-along.y, along.x);
    from -= along * kOverrun;
    to += along * kOverrun;
    return {from - left, to - left, to + left, from + left};
}

Shape Rounded(const Shape& shape, float radius) {
    constexpr float kBluntCosine = -0.93f;
    if (radius <= 0.0f) return shape;
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2& corner = shape[i];
        const Vec2 back = shape[(i + shape.size() - 1) % shape.size()] - corner;
        const Vec2 ahead = shape[(i + 1) % shape.size()] - corner;
        // Corners that bend by less than about 22 degrees are kept as they are.
        if (glm::dot(Normalized(back), Normalized(ahead)) < kBluntCosine) {
            points.push_back(corner);
            continue;
        }
        // The curve takes at most 48 percent of an edge, so the curves at its two ends cannot
        // meet. On an edge of 0.1 a radius of 0.06 is cut to 0.048.
        const Vec2 start = ClampLength(back * 0.48f, radius);
        const Vec2 end = ClampLength(ahead * 0.48f, radius);
        const int steps = radius > 0.03f ? 3 : 2;
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A quadratic Bezier curve with the corner as its control point, running from `start`
            // to `end`.
            points.push_back(corner + start * Square(1.0f - t) + end * Square(t));
        }
    }
    return ShapeAround(std::move(points));
}

Shape Grown(const Shape& shape, float margin) {
    constexpr float kShortestMitre = 0.4f;
    const std::vector<Edge> edges = EdgesOf(shape);
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 before = edges[(i + shape.size() - 1) % shape.size()].outwards;
        const Vec2 after = edges[i].outwards;
        // Dividing by 1 + cosine moves both edges by exactly `margin`; at a right angle the corner
        // moves by `margin` along each normal. The lower limit takes over at corners sharper than
        // about 53 degrees and holds the spike to about 2.24 margins.
        points.push_back(shape[i] +
                         (before + after) * (margin / std::max(1.0f + glm::dot(before, after), kShortestMitre)));
    }
    return ShapeAround(std::move(points));
}

Shape Overlap(Shape shape, const Shape& other) {
    // Each edge of `other` cuts away what lies outside it, and the next edge works on the
    // remainder.
    for (const Edge& edge : EdgesOf(other)) {
        Shape kept;
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const Vec2 next = shape[(i + 1) % shape.size()];
            const float here = edge.Distance(shape[i]);
            const float there = edge.Distance(next);
            if (here <= 0.0f) kept.push_back(shape[i]);
            // A point exactly on the line gives a product of zero, so it is kept once and no
            // crossing is added. With distances -1 and 3 the crossing lies a quarter of the way
            // along.
            if (here * there < 0.0f) kept.push_back(Lerp(shape[i], next, here / (here - there)));
        }
        shape = std::move(kept);
    }
    return ShapeAround(std::move(shape));
}

// An empty shape leaves the extent inverted, from plus to minus infinity, so `Meets` fails against
// any finite one.
Extent ExtentOf(const Shape& shape) {
    Extent extent;
    for (const Vec2& point : shape) extent.Include(point);
    return extent;
}

std::vector<Edge> EdgesOf(const Shape& shape) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 along = Normalized(shape[(i + 1) % shape.size()] - shape[i]);
        // The edge direction turned clockwise by a right angle. Edge i starts at point i, an order
        // Grown depends on.
        const Vec2 outwards(along.y, -along.x);
        edges.push_back({outwards, glm::dot(outwards, shape[i])});
    }
    return edges;
}

}  // namespace kv::coachwork
