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
/// How far outside its footprint seen from above a crossing is still given to `Holds`: a centimetre and a hundredth
/// of its size, against the ten-thousandth of it that the tolerance allows.
constexpr float kFootprintMargin = 0.01f;  ///< m.
constexpr float kFootprintShare = 0.01f;

Vec2 Ground(Vec3 point) {
    return {point.x, point.z};
}

struct Footprint {
    Vec2 least;
    Vec2 most;
};

Footprint FootprintOf(const GridTriangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return {glm::min(glm::min(Ground(a), Ground(b)), Ground(c)), glm::max(glm::max(Ground(a), Ground(b)), Ground(c))};
}

/// Half of the median of the triangles' sizes seen from above, over which cells are laid.
float TypicalSize(std::vector<float>& extents) {
    if (extents.empty()) return 0.0f;
    const auto middle = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), middle, extents.end());
    return *middle;
}

Vec3 FacingNormal(const GridTriangle& triangle, Vec3 from) {
    const float fromSide = glm::dot(triangle.normal, from - triangle.corners[0]);
    return glm::normalize(triangle.normal) * (fromSide > 0.0f ? 1.0f : -1.0f);
}

}  // namespace

GridTriangle::GridTriangle(const std::array<Vec3, 3>& points, Vec3 crossed) : corners(points), normal(crossed) {
    const auto& [a, b, c] = corners;
    least = glm::min(glm::min(Ground(a), Ground(b)), Ground(c));
    most = glm::max(glm::max(Ground(a), Ground(b)), Ground(c));
    // `Holds` lets a point in a little way past an edge, by a share of the longest edge; rounding adds far less.
    const Vec3 extent = glm::max(glm::max(a, b), c) - glm::min(glm::min(a, b), c);
    const float margin = kFootprintMargin + kFootprintShare * std::max({extent.x, extent.y, extent.z});
    least -= margin;
    most += margin;
}

void GridCells::File(Vec2 low, Vec2 high, float typicalSize, int items, auto&& boundsOf) {
    // Cells about half as large as a typical item, unless that makes too many of them.
    origin = low - kFilingSlack;
    const Vec2 size = high - low + 2.0f * kFilingSlack;
    cellSize = std::max({typicalSize / 2.0f, kLeastCellSize, std::sqrt(size.x * size.y / kMostCells)});
    columns = std::max(1, static_cast<int>(std::ceil(size.x / cellSize)));
    rows = std::max(1, static_cast<int>(std::ceil(size.y / cellSize)));

    // Counted first, then filed, so that each cell's entries lie together.
    cellStarts.assign(static_cast<std::size_t>(columns * rows) + 1, 0);
    const auto visitCells = [&](int item, auto&& visit) {
        const Footprint bounds = boundsOf(item);
        const Cell first = CellAt(bounds.least - kFilingSlack);
        const Cell last = CellAt(bounds.most + kFilingSlack);
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) visit(IndexOf({x, z}));
        }
    };
    for (int i = 0; i < items; ++i) visitCells(i, [this](int cell) { ++cellStarts[cell + 1]; });
    for (std::size_t i = 1; i < cellStarts.size(); ++i) cellStarts[i] += cellStarts[i - 1];
    filed.resize(static_cast<std::size_t>(cellStarts.back()));
    std::vector<int> next(cellStarts.begin(), cellStarts.end() - 1);
    for (int i = 0; i < items; ++i) {
        visitCells(i, [&](int cell) { filed[next[cell]++] = i; });
    }
}

void GridCells::Clear() {
    cellStarts = {};
    filed = {};
}

void GridCells::Walk(Vec3 from, Vec3 to, auto&& castInCell, auto&& doneBefore) const {
    if (Empty()) return;

    // Like a wheel's, most rays begin and end over one cell. So does all of the ray between, as what lies over a
    // cell, or beyond the grid's edge where the cell is on it, is convex.
    const Cell first = CellAt(Ground(from));
    const Cell last = CellAt(Ground(to));
    if (first.x == last.x && first.z == last.z) return castInCell(Entries(IndexOf(first)));

    // The part of the segment's track on the ground that lies over the grid.
    const Vec2 start = Ground(from);
    const Vec2 span = Ground(to) - start;
    const Vec2 far = origin + Vec2(static_cast<float>(columns), static_cast<float>(rows)) * cellSize;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        if (span[axis] == 0.0f) {
            if (start[axis] < origin[axis] || start[axis] > far[axis]) return;
            continue;
        }
        const float one = (origin[axis] - start[axis]) / span[axis];
        const float other = (far[axis] - start[axis]) / span[axis];
        enter = std::max(enter, std::min(one, other));
        leave = std::min(leave, std::max(one, other));
    }
    if (enter > leave) return;

    // From cell to cell along the track, until what is found cannot be bettered beyond the cell.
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
        castInCell(Entries(IndexOf(cell)));
        const float exit = std::min({nextX, nextZ, leave});
        if (doneBefore(exit) || exit >= leave) break;
        if (nextX < nextZ) {
            cell.x += stepX;
            nextX += strideX;
        } else {
            cell.z += stepZ;
            nextZ += strideZ;
        }
        if (cell.x < 0 || cell.x >= columns || cell.z < 0 || cell.z >= rows) break;
    }
}

TriangleGrid::TriangleGrid(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices) {
    low = Vec2(kInfinity);
    high = Vec2(-kInfinity);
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
        triangles.emplace_back(std::array<Vec3, 3>{a, b, c}, normal);
        const Footprint bounds = FootprintOf(triangles.back());
        low = glm::min(low, bounds.least);
        high = glm::max(high, bounds.most);
        extents.push_back(std::max(bounds.most.x - bounds.least.x, bounds.most.y - bounds.least.y));
    }
    typicalSize = TypicalSize(extents);
    FileCells();
}

void TriangleGrid::FileCells() {
    if (triangles.empty()) return;
    cells.File(low, high, typicalSize, static_cast<int>(triangles.size()),
               [this](int i) { return FootprintOf(triangles[static_cast<std::size_t>(i)]); });
}

std::optional<TriangleGrid::Hit> TriangleGrid::Cast(Vec3 from, Vec3 to) const {
    const GridTriangle* nearest = nullptr;
    float fraction = 1.0f;
    const SegmentFootprint segment(from, to);
    cells.Walk(
        from, to,
        [&](std::span<const int> entries) {
            for (const int i : entries) {
                const GridTriangle& triangle = triangles[static_cast<std::size_t>(i)];
                if (!triangle.MayCross(segment)) continue;
                if (const std::optional<float> crossing = triangle.Crossing(from, to, fraction)) {
                    fraction = *crossing;
                    nearest = &triangle;
                }
            }
        },
        [&](float exit) { return fraction <= exit; });
    if (nearest == nullptr) return std::nullopt;
    return Hit{fraction, FacingNormal(*nearest, from)};
}

SceneryGrid::SceneryGrid(std::span<const TriangleGrid* const> meshes) {
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    std::vector<float> extents;
    for (std::size_t mesh = 0; mesh < meshes.size(); ++mesh) {
        for (const GridTriangle& triangle : meshes[mesh]->Triangles()) {
            triangles.push_back({&triangle, static_cast<int>(mesh)});
            const Footprint bounds = FootprintOf(triangle);
            low = glm::min(low, bounds.least);
            high = glm::max(high, bounds.most);
            extents.push_back(std::max(bounds.most.x - bounds.least.x, bounds.most.y - bounds.least.y));
        }
    }
    if (triangles.empty()) return;
    cells.File(low, high, TypicalSize(extents), static_cast<int>(triangles.size()),
               [this](int i) { return FootprintOf(*triangles[static_cast<std::size_t>(i)].triangle); });
}

std::optional<SceneryGrid::Hit> SceneryGrid::Cast(Vec3 from, Vec3 to, float length, std::span<const int> order) const {
    std::optional<Hit> nearest;
    // A crossing this far along or farther is farther away than the nearest, not just as far.
    float farther = 1.0f;
    const SegmentFootprint segment(from, to);
    // Nearer first, then as the meshes would have been met one by one.
    const auto better = [&](const Hit& hit) {
        if (!nearest) return true;
        if (hit.distance != nearest->distance) return hit.distance < nearest->distance;
        if (hit.order != nearest->order) return hit.order < nearest->order;
        if (hit.fraction != nearest->fraction) return hit.fraction < nearest->fraction;
        return hit.triangle < nearest->triangle;
    };
    cells.Walk(
        from, to,
        [&](std::span<const int> entries) {
            for (const int i : entries) {
                const Entry& entry = triangles[static_cast<std::size_t>(i)];
                const int place = order[static_cast<std::size_t>(entry.mesh)];
                if (place == 0 || !entry.triangle->MayCross(segment)) continue;
                const std::optional<float> crossing = entry.triangle->Crossing(from, to, farther);
                if (!crossing) continue;
                const Hit hit{length * *crossing, place, entry.mesh, i, *crossing};
                if (!better(hit)) continue;
                nearest = hit;
                farther = hit.fraction;
                while (farther < 1.0f && !(length * farther > hit.distance)) farther = std::nextafter(farther, 2.0f);
            }
        },
        // Anything beyond the cell is farther than what was found, not just as far.
        [&](float exit) { return nearest && nearest->distance < length * exit; });
    return nearest;
}

Vec3 SceneryGrid::NormalOf(const Hit& hit, Vec3 from) const {
    return FacingNormal(*triangles[static_cast<std::size_t>(hit.triangle)].triangle, from);
}

}  // namespace kv::physics
