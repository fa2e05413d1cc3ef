/*
 * Cuts flat shapes out of the triangles of a curved panel that face a drawing plane. The
 * constructor copies those triangles into `visible`, each with its flattened extent, and the
 * drawing methods clip shapes against that list. Print and Emboss work on copies and leave the
 * list as it is, while Press, Paint and CutOut take triangles out and put back what remains, so
 * their order matters: later calls and Probe meet the altered skin. Result joins the list with the
 * triangles that were never in it. The panel is held by reference and has to outlive the stencil.
 */
#include "content/cars/coachwork/stencil.h"

namespace kv::coachwork {
namespace {

// Corners made by clipping land on an edge only to within rounding, so LiesOn needs this much
// tolerance.
constexpr float kOnEdge = 1e-5f;

// Depth is judged by the first corner alone: with a reach of 0.1, a triangle whose first corner
// lies 0.2 behind the plane is left out whole. Triangles seen exactly edge-on are left out as
// well, as they have no area to draw on.
bool Shows(const Facet& facet, const Projection& view) {
    return glm::dot(view.origin - facet.corners[0].position, view.out) <= view.reach &&
           glm::dot(facet.Normal(), view.out) > 0.0f;
}

Corner Between(const Corner& a, const Corner& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t)};
}

template <class Receiver>
void Triangulate(const std::vector<Corner>& polygon, Finish finish, Receiver&& receive) {
    // A fan from the first corner, which is right only for convex polygons. Five corners give
    // three triangles, and fewer than three corners give none.
    for (std::size_t i = 2; i < polygon.size(); ++i) receive(Facet{{polygon[0], polygon[i - 1], polygon[i]}, finish});
}

}  // namespace

Stencil::Stencil(const Panel& panel, const Projection& projection) : skin(panel), view(projection) {
    for (const Facet& facet : skin.facets) {
        if (Shows(facet, view)) Keep(facet);
    }
}

// Does not ask Shows again, so a floor pressed deeper than the reach still stays part of the skin.
void Stencil::Keep(const Facet& facet) {
    Extent extent;
    for (const Corner& corner : facet.corners) extent.Include(view.Flatten(corner.position));
    visible.push_back({facet, extent});
}

Panel Stencil::Result() const {
    Panel result;
    result.facets.reserve(skin.facets.size() + visible.size());
    for (const Facet& facet : skin.facets) {
        // The test is made on the original triangles, just as in the constructor, so the ones that
        // were copied into `visible` are not added a second time.
        if (!Shows(facet, view)) result.facets.push_back(facet);
    }
    for (const Visible& each : visible) result.facets.push_back(each.facet);
    return result;
}

std::optional<Corner> Stencil::Probe(Vec2 point) const {
    // Lets a point on the border between two triangles hit at least one of them in spite of
    // rounding.
    constexpr float kSlack = -1e-3f;
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    std::optional<Corner> nearest;
    for (const auto& [facet, extent] : visible) {
        if (!extent.Meets({point, point})) continue;
        const auto& [a, b, c] = facet.corners;
        const Vec2 toA = view.Flatten(a.position) - point;
        const Vec2 toB = view.Flatten(b.position) - point;
        const Vec2 toC = view.Flatten(c.position) - point;
        // Each corner weighs as much as the area of the triangle that the point forms with the
        // other two. For corners (0,0), (1,0), (0,1) and the point (0.25, 0.25) the areas are 0.5,
        // 0.25 and 0.25. Dividing by their sum also cancels the sign, so the winding does not
        // matter.
        const Vec3 areas(cross(toB, toC), cross(toC, toA), cross(toA, toB));
        const Vec3 weights = areas / (areas.x + areas.y + areas.z);
        // Written as a negation so that NaN weights, from a triangle that flattens to no area, are
        // turned down too.
        if (!(weights.x >= kSlack && weights.y >= kSlack && weights.z >= kSlack)) continue;
        const Corner hit{glm::mat3(a.position, b.position, c.position) * weights,
                         Normalized(glm::mat3(a.normal, b.normal, c.normal) * weights)};
        // Of several layers under the point, the one furthest towards the viewer wins.
        if (!nearest || glm::dot(hit.position - nearest->position, view.out) > 0.0f) nearest = hit;
    }
    return nearest;
}

/// Keeps what lies inside the edge (`side` 1) or outside it (-1).
Stencil::Polygon Stencil::Clip(const Polygon& polygon, const Edge& edge, float side) const {
    Polygon kept;
    kept.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& next = polygon[(i + 1) % polygon.size()];
        const float here = side * edge.Distance(view.Flatten(polygon[i].position));
        const float there = side * edge.Distance(view.Flatten(next.position));
        // A corner exactly on the edge is kept for both sides. Its product with the next distance
        // is 0, so the line below adds no second corner at the same place.
        if (here <= 0.0f) kept.push_back(polygon[i]);
        // The distances give the crossing: from -1 here to 3 there, t is -1 / -4 = 0.25.
        if (here * there < 0.0f) kept.push_back(Between(polygon[i], next, here / (here - there)));
    }
    return kept;
}

Stencil::Polygon Stencil::Inside(const Facet& facet, const std::vector<Edge>& edges) const {
    Polygon polygon(facet.corners.begin(), facet.corners.end());
    const std::array flat{view.Flatten(polygon[0].position), view.Flatten(polygon[1].position),
                          view.Flatten(polygon[2].position)};
    for (const Edge& edge : edges) {
        // An edge with the whole triangle on its inner side cannot cut anything made from it, so
        // the clip is skipped and the corners stay exactly as they were.
        const auto outside = std::count_if(flat.begin(), flat.end(), [&](Vec2 p) { return edge.Distance(p) > 0.0f; });
        if (outside > 0) polygon = Clip(polygon, edge, 1.0f);
        // A triangle that only touches the shape along one side comes down to two corners here and
        // counts as not covered.
        if (polygon.size() < 3) return {};
    }
    return polygon;
}

bool Stencil::LiesOn(const Edge& edge, const Corner& a, const Corner& b) const {
    return std::abs(edge.Distance(view.Flatten(a.position))) < kOnEdge &&
           std::abs(edge.Distance(view.Flatten(b.position))) < kOnEdge;
}

std::vector<Stencil::Polygon> Stencil::Copy(const Shape& shape) const {
    const Extent extent = ExtentOf(shape);
    const std::vector<Edge> edges = EdgesOf(shape);
    std::vector<Polygon> pieces;
    for (const Visible& each : visible) {
        if (!each.extent.Meets(extent)) continue;
        if (Polygon piece = Inside(each.facet, edges); !piece.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Removes the covered triangles from the skin and returns the covered pieces, while the uncovered
// parts go back with their old finish.
std::vector<Stencil::Polygon> Stencil::Take(const Shape& shape) {
    const Extent extent = ExtentOf(shape);
    const std::vector<Edge> edges = EdgesOf(shape);
    std::vector<Polygon> pieces;
    std::vector<Facet> remains;
    std::erase_if(visible, [&](const Visible& each) {
        if (!each.extent.Meets(extent)) return false;
        Polygon piece = Inside(each.facet, edges);
        if (piece.empty()) return false;
        // Splitting only along the edges that bound the piece leaves the fewest remains.
        Polygon rest(each.facet.corners.begin(), each.facet.corners.end());
        for (const Edge& edge : edges) {
            if (std::none_of(piece.begin(), piece.end(), [&](const Corner& c) { return LiesOn(edge, c, c); })) continue;
            // The part beyond this edge is finished with, and only the inner part goes on to the
            // next edge. The remains therefore never overlap, and what is left of `rest` at the
            // end is the piece itself.
            Triangulate(Clip(rest, edge, -1.0f), each.facet.finish,
                        [&](const Facet& facet) { remains.push_back(facet); });
            rest = Clip(rest, edge, 1.0f);
        }
        pieces.push_back(std::move(piece));
        return true;
    });
    // Keep appends to `visible`, so this has to wait until erase_if has stopped walking through
    // it.
    for (const Facet& facet : remains) Keep(facet);
    return pieces;
}

void Stencil::AddWalls(const Polygon& piece, const std::vector<Edge>& edges, float height, Finish finish,
                       Panel& target) const {
    const Vec3 rise = view.out * height;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Corner& a = piece[i];
        const Corner& b = piece[(i + 1) % piece.size()];
        const auto edge = std::find_if(edges.begin(), edges.end(), [&](const Edge& e) { return LiesOn(e, a, b); });
        // Sides that come from the borders between the skin's triangles lie inside the shape and
        // get no wall.
        if (edge == edges.end()) continue;
        // The sign of the height turns the wall: outwards from a raised block, inwards to the
        // hollow of a pressed one.
        const Vec3 facing = (view.right * edge->outwards.x + view.up * edge->outwards.y) * height;
        target.AddPolygon({a.position, b.position, b.position + rise, a.position + rise}, facing, finish);
    }
}

void Stencil::Print(const Shape& shape, Finish finish, float lift, Panel& target) const {
    for (Polygon& piece : Copy(shape)) {
        // Each corner moves along its own normal, so the film follows the curve. Emboss instead
        // moves the corners along the view, which keeps the outline unchanged as seen from there.
        for (Corner& corner : piece) corner.position += corner.normal * lift;
        Triangulate(piece, finish, [&](const Facet& facet) { target.facets.push_back(facet); });
    }
}

void Stencil::Emboss(const Shape& shape, Finish finish, float height, Panel& target) const {
    const std::vector<Edge> edges = EdgesOf(shape);
    for (Polygon& piece : Copy(shape)) {
        // Goes before the corners are moved, because the walls start from the piece's place on the
        // skin.
        AddWalls(piece, edges, height, finish, target);
        for (Corner& corner : piece) corner.position += view.out * height;
        Triangulate(piece, finish, [&](const Facet& facet) { target.facets.push_back(facet); });
    }
}

void Stencil::Press(const Shape& shape, Finish floor, Finish wall, float depth, Panel& target) {
    const std::vector<Edge> edges = EdgesOf(shape);
    for (Polygon& piece : Take(shape)) {
        AddWalls(piece, edges, -depth, wall, target);
        for (Corner& corner : piece) corner.position -= view.out * depth;
        // The floor becomes skin again, so later shapes can be drawn on it. The walls are only in
        // `target`, out of their reach.
        Triangulate(piece, floor, [&](const Facet& facet) { Keep(facet); });
    }
}

void Stencil::Paint(const Shape& shape, Finish finish) {
    for (const Polygon& piece : Take(shape)) Triangulate(piece, finish, [&](const Facet& facet) { Keep(facet); });
}

void Stencil::CutOut(const Shape& shape) {
    // The pieces are dropped, which leaves the hole.
    Take(shape);
}

}  // namespace kv::coachwork
