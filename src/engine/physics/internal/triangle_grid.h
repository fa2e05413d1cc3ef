#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace kv::physics {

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

private:
    struct Triangle {
        std::array<Vec3, 3> corners;
        Vec3 normal;  ///< The cross product of the edges from the first corner: twice the area long.
    };
    struct Cell {
        int x = 0;
        int z = 0;
    };

    /// The cell under a point on the ground, or the nearest one.
    Cell CellAt(Vec2 point) const;
    int IndexOf(Cell cell) const { return cell.z * columns + cell.x; }
    /// Lowers `nearest` to where the segment crosses one of the cell's triangles, if that is nearer.
    void CastInCell(int cell, Vec3 from, Vec3 to, Hit& nearest) const;

    std::vector<Triangle> triangles;
    Vec2 origin;  ///< The corner of cell (0, 0) with the least x and z.
    float cellSize = 1.0f;
    int columns = 0;
    int rows = 0;
    std::vector<int> cellStarts;  ///< Where each cell's entries begin in `filed`; one more at the end.
    std::vector<int> filed;       ///< Indexes into `triangles`.
};

}  // namespace kv::physics
