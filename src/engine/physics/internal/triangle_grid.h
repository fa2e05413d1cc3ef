#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace kv::physics {

/// Where a segment lies seen from above, widened by more than the rounding of any point worked out along it.
struct SegmentFootprint {
    /// A point worked out along a segment lies within a few units in the last place of its ends' box: this is far
    /// more, at a millimetre and a hundred-thousandth of the distance from the origin.
    static constexpr float kSlack = 1e-3f;  ///< m.
    static constexpr float kSlackShare = 1e-5f;

    SegmentFootprint(Vec3 from, Vec3 to) {
        const Vec2 start(from.x, from.z);
        const Vec2 end(to.x, to.z);
        const Vec2 far = glm::max(glm::abs(start), glm::abs(end));
        const float slack = kSlack + kSlackShare * std::max(far.x, far.y);
        least = glm::min(start, end) - slack;
        most = glm::max(start, end) + slack;
    }

    /// Whether it meets a box seen from above.
    bool Meets(Vec2 boxLeast, Vec2 boxMost) const {
        return most.x >= boxLeast.x && least.x <= boxMost.x && most.y >= boxLeast.y && least.y <= boxMost.y;
    }

    Vec2 least;
    Vec2 most;
};

/// A triangle that rays are cast at.
struct GridTriangle {
    GridTriangle(const std::array<Vec3, 3>& points, Vec3 crossed);

    std::array<Vec3, 3> corners;
    Vec3 normal;  ///< The cross product of the edges from the first corner: twice the area long.
    /// Seen from above, with a margin far wider than any point that `Holds` lets in from outside the edges.
    Vec2 least;
    Vec2 most;

    /// False where `Crossing` is sure to find nothing, since the segment passes beside its footprint: most of the
    /// triangles in a cell lie beside a wheel's ray, and this is quicker to tell than whether it crosses their planes.
    bool MayCross(const SegmentFootprint& segment) const { return segment.Meets(least, most); }

    /// Where along the segment it crosses the triangle, from either side, if it does so before `before`.
    std::optional<float> Crossing(Vec3 from, Vec3 to, float before) const {
        const float fromSide = glm::dot(normal, from - corners[0]);
        const float toSide = glm::dot(normal, to - corners[0]);
        if (fromSide * toSide >= 0.0f) return std::nullopt;
        const float fraction = fromSide / (fromSide - toSide);
        if (fraction >= before) return std::nullopt;
        // Most triangles whose plane the ray crosses are its neighbours on the same ground, which the point in the
        // plane lies well beside.
        const Vec3 point = from + (to - from) * fraction;
        if (point.x < least.x || point.x > most.x || point.z < least.y || point.z > most.y) return std::nullopt;
        if (!Holds(point)) return std::nullopt;
        return fraction;
    }

private:
    /// A crossing this close outside an edge, as a share of the triangle's doubled area squared, still counts: no ray
    /// slips through the seam between two triangles.
    static constexpr float kEdgeTolerance = 1e-4f;

    /// The point in its plane lies on the inner side of all three edges.
    bool Holds(Vec3 point) const {
        const float tolerance = -kEdgeTolerance * glm::dot(normal, normal);
        const Vec3 a = corners[0] - point;
        const Vec3 b = corners[1] - point;
        const Vec3 c = corners[2] - point;
        const auto inside = [&](Vec3 one, Vec3 other) { return glm::dot(glm::cross(one, other), normal) >= tolerance; };
        return inside(a, b) && inside(b, c) && inside(c, a);
    }
};

/// Cells over the ground, each with a list of what lies over it.
class GridCells {
public:
    struct Cell {
        int x = 0;
        int z = 0;
    };

    /// Files each item in the cells under its bounds seen from above, between `low` and `high`.
    /// `boundsOf(item)` gives its least and most x and z.
    void File(Vec2 low, Vec2 high, float typicalSize, int items, auto&& boundsOf);
    void Clear();
    bool Empty() const { return cellStarts.empty(); }

    /// Calls `castInCell(entries)` with the entries of each cell under the segment's track on the ground, from
    /// its start on, until `doneBefore(exit)` says that nothing beyond the cell's exit, as a share of the segment,
    /// can matter.
    void Walk(Vec3 from, Vec3 to, auto&& castInCell, auto&& doneBefore) const;

private:
    std::span<const int> Entries(int cell) const {
        return {filed.data() + cellStarts[cell], filed.data() + cellStarts[cell + 1]};
    }
    /// The cell under a point on the ground, or the nearest one. Inline, as each ray asks it at both ends.
    Cell CellAt(Vec2 point) const {
        const Vec2 place = (point - origin) / cellSize;
        return {ClampedIndex(place.x, columns), ClampedIndex(place.y, rows)};
    }
    /// A place far beyond either end, or one that is not a number, comes to the cell at the end.
    static int ClampedIndex(float place, int count) {
        if (!(place >= 0.0f)) return 0;
        return place >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(place);
    }
    int IndexOf(Cell cell) const { return cell.z * columns + cell.x; }

    Vec2 origin;  ///< The corner of cell (0, 0) with the least x and z.
    float cellSize = 1.0f;
    int columns = 0;
    int rows = 0;
    std::vector<int> cellStarts;  ///< Where each cell's entries begin in `filed`; one more at the end.
    std::vector<int> filed;       ///< Indexes of the items.
};

/// The triangles of a mesh filed by where they lie seen from above, so that a ray looks only at those under its
/// path. A wheel's ray down onto a whole track's road meets a handful of them, where a tree of the whole mesh is
/// walked from its root for each ray.
class TriangleGrid {
public:
    struct Hit {
        float fraction = 1.0f;  ///< Of the way from one end of the ray to the other.
        Vec3 normal;            ///< Unit length, facing the ray's start.
    };

    TriangleGrid(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);

    /// The nearest triangle that the segment crosses, from either side.
    std::optional<Hit> Cast(Vec3 from, Vec3 to) const;

    std::span<const GridTriangle> Triangles() const { return triangles; }
    /// While the mesh is filed in a `SceneryGrid`, its own cells are let go.
    void LetCellsGo() { cells.Clear(); }
    bool HasCells() const { return !cells.Empty() || triangles.empty(); }
    void FileCells();

private:
    std::vector<GridTriangle> triangles;
    float typicalSize = 0.0f;
    Vec2 low;
    Vec2 high;
    GridCells cells;
};

/// The triangles of all the upright meshes of the scenery in one grid, so that a ray looks at one cell list for all of
/// them. Each ray says which meshes it may hit, and in what order it would have met them one by one: of two equally
/// far hits, that of the mesh met first counts, and of one mesh's, the triangle that comes first in it.
class SceneryGrid {
public:
    struct Hit {
        float distance = 0.0f;  ///< m.
        int order = 0;          ///< The mesh's, among those that the ray may hit.
        int mesh = 0;
        int triangle = 0;  ///< Among all the grid's.
        float fraction = 1.0f;
    };

    explicit SceneryGrid(std::span<const TriangleGrid* const> meshes);

    /// `order` holds, for each mesh, where the ray meets it among the shapes that it may hit, from 1, or 0 for one
    /// that it may not hit. `length` is the segment's.
    std::optional<Hit> Cast(Vec3 from, Vec3 to, float length, std::span<const int> order) const;
    /// Unit length, facing the ray's start.
    Vec3 NormalOf(const Hit& hit, Vec3 from) const;

private:
    struct Entry {
        const GridTriangle* triangle;
        int mesh;
    };
    std::vector<Entry> triangles;
    GridCells cells;
};

}  // namespace kv::physics
