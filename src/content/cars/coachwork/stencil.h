#pragma once

#include "content/cars/coachwork/panel.h"
#include "content/cars/coachwork/shape.h"

namespace kv::coachwork {

/// A drawing plane held in front of a curved panel.
struct Projection {
    Vec3 origin;
    Vec3 right;
    Vec3 up;
    Vec3 out;                 ///< Towards the viewer.
    float reach = kInfinity;  ///< What lies further behind the plane is not drawn on.

    Vec2 Flatten(Vec3 point) const { return {glm::dot(point - origin, right), glm::dot(point - origin, up)}; }
};

/// Views of the car's right half in which a point keeps its own coordinates.
inline const Projection kFromFront{{}, kRight, kUp, kForward};
inline const Projection kFromRear{{}, kRight, kUp, -kForward};
inline const Projection kFromSide{{}, kForward, kUp, kRight};
inline const Projection kFromAbove{{}, kRight, kForward, kUp};

/// Carries flat shapes on to a curved panel. What it makes is cut from the panel's own triangles, so it follows the
/// surface exactly.
class Stencil {
public:
    Stencil(const Panel& skin, const Projection& view);

    /// The nearest point of the skin under `point`.
    std::optional<Corner> Probe(Vec2 point) const;

    /// Lays a film `lift` above the skin.
    void Print(const Shape& shape, Finish finish, float lift, Panel& target) const;
    /// Stands a block of that height on the skin.
    void Emboss(const Shape& shape, Finish finish, float height, Panel& target) const;

    /// Pushes the shape into the skin (or pulls it out, for a negative depth). The walls go to `target`.
    void Press(const Shape& shape, Finish floor, Finish wall, float depth, Panel& target);
    /// Changes the finish of the skin itself.
    void Paint(const Shape& shape, Finish finish);
    void CutOut(const Shape& shape);
    /// The skin as these three have left it.
    Panel Result() const;

private:
    struct Visible {
        Facet facet;
        Extent extent;
    };
    using Polygon = std::vector<Corner>;

    void Keep(const Facet& facet);
    Polygon Clip(const Polygon& polygon, const Edge& edge, float side) const;
    Polygon Inside(const Facet& facet, const std::vector<Edge>& edges) const;
    bool LiesOn(const Edge& edge, const Corner& a, const Corner& b) const;
    std::vector<Polygon> Copy(const Shape& shape) const;
    std::vector<Polygon> Take(const Shape& shape);
    void AddWalls(const Polygon& piece, const std::vector<Edge>& edges, float height, Finish finish,
                  Panel& target) const;

    const Panel& skin;
    Projection view;
    std::vector<Visible> visible;
};

}  // namespace kv::coachwork
