#include "engine/physics/internal/triangle_grid.h"

#include <algorithm>
#include <cmath>

namespace kv::physics {
namespace {

constexpr int kMostCells = 1 << 17;
constexpr float kLeastCellSize = 0.5f;  ///< m.
/// Each triangle is filed in the cells that it comes this near, so that a crossing on the border of two cells, worked
/// out a little differently by the ray and by the filing, is found in either.
constexpr float kFilingSlack = 0.01f;  ///< m.
/// A crossing this close outside an edge, as a share of the triangle's doubled area squared, still counts: no ray
/// slips through the seam between two triangles.
constexpr float kEdgeTolerance = 1e-4f;

Vec2 Ground(Vec3 point) {
    return {point.x, point.z};
}

/// A place far beyond either end, or one that is not a number, comes to the cell at the end.
int ClampedIndex(float place, int count) {
    if (!(place >= 0.0f)) return 0;
    return place >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(place);
}

}  // namespace

TriangleGrid::TriangleGrid(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices) {
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    std::vector<float> extents;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertices.size()) continue;
        const Vec3& a = vertices[indices[i]];
        const Vec3& b = vertices[indices[i + 1]];
        const Vec3& c = vertices[indices[i + 2]];
        const Vec3 normal = glm::cross(b - a, c - a);
        // A triangle without area, or with a corner at no number, is crossed by no ray.
        const float area = glm::dot(normal, normal);
        if (!(area > 0.0f) || !std::isfinite(area)) continue;
        triangles.push_back({{a, b, c}, normal});
        const Vec2 least = glm::min(glm::min(Ground(a), Ground(b)), Ground(c));
        const Vec2 most = glm::max(glm::max(Ground(a), Ground(b)), Ground(c));
        low = glm::min(low, least);
        high = glm::max(high, most);
        extents.push_back(std::max(most.x - least.x, most.y - least.y));
    }
    if (triangles.empty()) return;

    // Cells about half as large as a typical triangle, unless that makes too many of them.
    const auto middle = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), middle, extents.end());
    origin = low - kFilingSlack;
    const Vec2 size = high - low + 2.0f * kFilingSlack;
    cellSize = std::max({*middle / 2.0f, kLeastCellSize, std::sqrt(size.x * size.y / kMostCells)});
    columns = std::max(1, static_cast<int>(std::ceil(size.x / cellSize)));
    rows = std::max(1, static_cast<int>(std::ceil(size.y / cellSize)));

    // Counted first, then filed, so that each cell's entries lie together.
    cellStarts.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    const auto visitCells = [this](const Triangle& triangle, auto&& visit) {
        const Vec2 least =
            glm::min(glm::min(Ground(triangle.corners[0]), Ground(triangle.corners[1])), Ground(triangle.corners[2]));
        const Vec2 most =
            glm::max(glm::max(Ground(triangle.corners[0]), Ground(triangle.corners[1])), Ground(triangle.corners[2]));
        const Cell first = CellAt(least - kFilingSlack);
        const Cell last = CellAt(most + kFilingSlack);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) visit(IndexOf({x, z}));
        }
    };
    for (const Triangle& triangle : triangles) visitCells(triangle, [this](int cell) { ++cellStarts[cell + 1]; });
    for (std::size_t i = 1; i < cellStarts.size(); ++i) cellStarts[i] += cellStarts[i - 1];
    filed.resize(static_cast<std::size_t>(cellStarts.back()));
    std::vector<int> next(cellStarts.begin(), cellStarts.end() - 1);
    for (int i = 0; i < static_cast<int>(triangles.size()); ++i) {
        visitCells(triangles[i], [&](int cell) { filed[next[cell]++] = i; });
    }
}

TriangleGrid::Cell TriangleGrid::CellAt(Vec2 point) const {
    const Vec2 place = (point - origin) / cellSize;
    return {ClampedIndex(place.x, columns), ClampedIndex(place.y, rows)};
}

std::optional<TriangleGrid::Hit> TriangleGrid::Cast(Vec3 from, Vec3 to) const {
    if (triangles.empty()) return std::nullopt;
    Hit nearest;

    // Like a wheel's, most rays begin and end over one cell. So does all of the ray between, as what lies over a
    // cell, or beyond the grid's edge where the cell is on it, is convex.
    const Cell first = CellAt(Ground(from));
    const Cell last = CellAt(Ground(to));
    if (first.x == last.x && first.z == last.z) {
        CastInCell(IndexOf(first), from, to, nearest);
        if (nearest.fraction >= 1.0f) return std::nullopt;
        return nearest;
    }

    // The part of the segment's track on the ground that lies over the grid.
    const Vec2 start = Ground(from);
    const Vec2 span = Ground(to) - start;
    const Vec2 far = origin + Vec2(static_cast<float>(columns), static_cast<float>(rows)) * cellSize;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (span[axis] == 0.0f) {
            if (start[axis] < origin[axis] || start[axis] > far[axis]) return std::nullopt;
            continue;
        }
        const float one = (origin[axis] - start[axis]) / span[axis];
        const float other = (far[axis] - start[axis]) / span[axis];
        enter = std::max(enter, std::min(one, other));
        leave = std::min(leave, std::max(one, other));
    }
    if (enter > leave) return std::nullopt;

    // From cell to cell along the track, until a crossing is found within the cell where it lies.
    Cell cell = CellAt(start + span * enter);
    const int stepX = span.x > 0.0f ? 1 : -1;
    const int stepZ = span.y > 0.0f ? 1 : -1;
    const auto border = [&](int index, int step, int axis) {
        if (span[axis] == 0.0f) return kInfinity;
        const float edge = origin[axis] + static_cast<float>(index + (step > 0 ? 1 : 0)) * cellSize;
        return (edge - start[axis]) / span[axis];
    };
    float nextX = border(cell.x, stepX, 0);
    float nextZ = border(cell.z, stepZ, 1);
    const float strideX = span.x == 0.0f ? kInfinity : cellSize / std::abs(span.x);
    const float strideZ = span.y == 0.0f ? kInfinity : cellSize / std::abs(span.y);

    while (true) {
        CastInCell(IndexOf(cell), from, to, nearest);
        const float exit = std::min({nextX, nextZ, leave});
        if (nearest.fraction <= exit || exit >= leave) break;
        if (nextX < nextZ) {
            cell.x += stepX;
            nextX += strideX;
        } else {
            cell.z += stepZ;
            nextZ += strideZ;
        }
        if (cell.x < 0 || cell.x >= columns || cell.z < 0 || cell.z >= rows) break;
    }
    if (nearest.fraction >= 1.0f) return std::nullopt;
    return nearest;
}

void TriangleGrid::CastInCell(int cell, Vec3 from, Vec3 to, Hit& nearest) const {
    for (int i = cellStarts[cell]; i < cellStarts[cell + 1]; ++i) {
        const Triangle& triangle = triangles[filed[i]];
        const Vec3& normal = triangle.normal;
        const float fromSide = glm::dot(normal, from - triangle.corners[0]);
        const float toSide = glm::dot(normal, to - triangle.corners[0]);
        if (fromSide * toSide >= 0.0f) continue;
        const float fraction = fromSide / (fromSide - toSide);
        if (fraction >= nearest.fraction) continue;

        // The crossing lies on the inner side of all three edges.
        const Vec3 point = from + (to - from) * fraction;
        const float tolerance = -kEdgeTolerance * glm::dot(normal, normal);
        bool inside = true;
        for (int corner = 0; corner < 3 && inside; ++corner) {
            const Vec3 one = triangle.corners[corner] - point;
            const Vec3 other = triangle.corners[(corner + 1) % 3] - point;
            inside = glm::dot(glm::cross(one, other), normal) >= tolerance;
        }
        if (inside) nearest = {fraction, glm::normalize(normal) * (fromSide > 0.0f ? 1.0f : -1.0f)};
    }
}

}  // namespace kv::physics
