#pragma once

#include "content/cars/coachwork/bodywork.h"
#include "content/cars/coachwork/stencil.h"

namespace kv::coachwork {

/// One element of a graphic. It has one of `shape`, `box`, `disc` and `line`. Widths, radii and heights are in metres.
struct Mark {
    /// Stripes across the mark, or down it.
    struct Bars {
        int rows = 0;
        int columns = 0;
        float width = 0.012f;
        Finish finish = Finish::Grey;
        KV_FIELDS(rows, columns, width, finish)
    };

    Finish finish = Finish::Void;
    std::vector<Vec2> shape;                  ///< Convex.
    std::optional<std::array<float, 4>> box;  ///< Two opposite corners.
    std::optional<Vec3> disc;                 ///< Centre and radius.
    std::vector<Vec2> line;
    float width = 0.015f;  ///< Of the line.
    float round = 0.0f;    ///< Of the corners.

    /// Above 0 the mark stands out and below 0 it is pressed in, which only shows on fittings that are built in.
    /// At 0 it is a film over the marks before it.
    float height = 0.0f;
    std::optional<Finish> frame;  ///< Of a pressed mark.
    float frameWidth = 0.014f;
    Bars bars;

    int count = 1;  ///< Copies, `step` apart.
    Vec2 step;
    KV_FIELDS(finish, shape, box, disc, line, width, round, height, frame, frameWidth, bars, count, step)
};

/// A drawing that is carried on to any body: a lamp, a grille, a stripe. They are in assets/cars/graphics.
struct BodyGraphic {
    /// Positions on an area are shares of it, so that they suit every body:
    /// - Nose, Tail: x from the centre line to the side, y from the bottom edge to the top.
    /// - Side: x from the rear hub to the front one, y from the sill to the waistline.
    /// - Hood, Roof, Deck: x from the centre line to the side, y from the area's rear to its front.
    enum class Area { Nose, Tail, Side, Hood, Roof, Deck };

    Area area = Area::Nose;
    /// When set, the marks are instead in metres from this position, with x outwards. Lamps keep their shape so.
    std::optional<Vec2> at;
    Vec2 aim;  ///< Degrees by which the view of such a graphic is turned outwards and raised.
    std::vector<Mark> marks;
    KV_FIELDS(area, at, aim, marks)

    /// Throws `AssetError`.
    static const BodyGraphic& Named(const std::string& name);

    Panel& SkinOf(Bodywork& body) const { return area == Area::Roof ? body.cabinSkin : body.skin; }

    /// Adds what lies on the skin to `target`. The stencil's result is the skin with the pressed marks.
    Stencil Draw(const Bodywork& body, Panel& target) const;
};

}  // namespace kv::coachwork
