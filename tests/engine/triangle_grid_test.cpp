#include "engine/physics/internal/triangle_grid.h"

#include <gtest/gtest.h>

#include <random>

namespace kv::physics {
namespace {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;

    void Add(Vec3 a, Vec3 b, Vec3 c) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
};

/// Bumpy ground on a ring road's scale, with walls along two of its sides and a few loose triangles of all sizes.
Mesh Landscape(std::mt19937& luck) {
    std::uniform_real_distribution<float> bump(-1.5f, 1.5f);
    constexpr int kSide = 24;
    constexpr float kSpacing = 7.0f;
    std::vector<float> heights((kSide + 1) * (kSide + 1));
    for (float& height : heights) height = bump(luck);
    const auto at = [&](int x, int z) {
        return Vec3(static_cast<float>(x) * kSpacing, heights[z * (kSide + 1) + x], static_cast<float>(z) * kSpacing);
    };
    Mesh mesh;
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            mesh.Add(at(x, z), at(x, z + 1), at(x + 1, z));
            mesh.Add(at(x + 1, z), at(x, z + 1), at(x + 1, z + 1));
        }
    }
    for (int i = 0; i < kSide; ++i) {
        const Vec3 from = at(i, 0) + Vec3(0, -2, 0);
        const Vec3 to = at(i + 1, 0) + Vec3(0, -2, 0);
        mesh.Add(from, to + Vec3(0, 8, 0), to);
        mesh.Add(from, from + Vec3(0, 8, 0), to + Vec3(0, 8, 0));
        mesh.Add(at(kSide, i), at(kSide, i + 1), at(kSide, i) + Vec3(0, 8, 0));
    }
    std::uniform_real_distribution<float> across(0.0f, kSide * kSpacing);
    std::uniform_real_distribution<float> reach(0.2f, 60.0f);
    for (int i = 0; i < 40; ++i) {
        const Vec3 corner(across(luck), bump(luck) + 3.0f, across(luck));
        mesh.Add(corner, corner + Vec3(reach(luck), bump(luck), bump(luck)),
                 corner + Vec3(bump(luck), 4.0f, reach(luck)));
    }
    mesh.Add({10, 5, 10}, {20, 5, 10}, {30, 5, 10});  // No area: never hit.
    return mesh;
}

/// The nearest crossing, found by trying every triangle another way: by barycentric coordinates. A crossing that
/// misses a triangle by less than `slack` of the way across it counts.
std::optional<TriangleGrid::Hit> EveryTriangle(const Mesh& mesh, Vec3 from, Vec3 to, float slack) {
    std::optional<TriangleGrid::Hit> nearest;
    const Vec3 way = to - from;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]];
        const Vec3 ab = mesh.vertices[mesh.indices[i + 1]] - a;
        const Vec3 ac = mesh.vertices[mesh.indices[i + 2]] - a;
        const Vec3 across = glm::cross(way, ac);
        const float determinant = glm::dot(ab, across);
        if (std::abs(determinant) < 1e-9f) continue;
        const Vec3 offset = from - a;
        const float u = glm::dot(offset, across) / determinant;
        const Vec3 up = glm::cross(offset, ab);
        const float v = glm::dot(way, up) / determinant;
        const float fraction = glm::dot(ac, up) / determinant;
        if (u < -slack || v < -slack || u + v > 1 + slack || fraction <= 0 || fraction >= 1) continue;
        if (nearest && nearest->fraction <= fraction) continue;
        Vec3 normal = glm::normalize(glm::cross(ab, ac));
        if (glm::dot(normal, way) > 0) normal = -normal;
        nearest = TriangleGrid::Hit{fraction, normal};
    }
    return nearest;
}

TEST(TriangleGridTest, FindsWhatTryingEveryTriangleFinds) {
    std::mt19937 luck(7);
    const Mesh mesh = Landscape(luck);
    const TriangleGrid grid(mesh.vertices, mesh.indices);

    std::uniform_real_distribution<float> place(-20.0f, 190.0f);
    std::uniform_real_distribution<float> height(-4.0f, 10.0f);
    std::uniform_real_distribution<float> tilt(-0.3f, 0.3f);
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        const Vec3 from(place(luck), height(luck), place(luck));
        Vec3 to;
        switch (i % 3) {
            case 0: to = from + Vec3(tilt(luck), -1.5f, tilt(luck)); break;    // a wheel's
            case 1: to = Vec3(place(luck), height(luck), place(luck)); break;  // from anywhere to anywhere
            default: to = from + Vec3(place(luck), 0.0f, 0.0f); break;         // level, along a row of cells
        }
        // A ray that grazes an edge may or may not hit that triangle.
        const auto surely = EveryTriangle(mesh, from, to, 0.0f);
        const auto perhaps = EveryTriangle(mesh, from, to, 1e-3f);
        const auto found = grid.Cast(from, to);
        if (surely) {
            ASSERT_TRUE(found) << "ray " << i;
            EXPECT_LE(found->fraction, surely->fraction + 1e-4f) << "ray " << i;
        }
        if (!found) continue;
        ++hits;
        ASSERT_TRUE(perhaps) << "ray " << i;
        EXPECT_GE(found->fraction, perhaps->fraction - 1e-4f) << "ray " << i;
        if (surely && surely->fraction == perhaps->fraction) {
            EXPECT_NEAR(found->fraction, surely->fraction, 1e-4f) << "ray " << i;
            EXPECT_GT(glm::dot(found->normal, surely->normal), 0.999f) << "ray " << i;
        }
    }
    EXPECT_GT(hits, 5000);
}

TEST(TriangleGridTest, NoRaySlipsBetweenTrianglesOrPastTheEdgesOfCells) {
    Mesh floor;
    constexpr float kSize = 4.0f;
    for (int x = 0; x < 8; ++x) {
        for (int z = 0; z < 8; ++z) {
            const Vec3 corner(static_cast<float>(x) * kSize, 0.0f, static_cast<float>(z) * kSize);
            floor.Add(corner, corner + Vec3(0, 0, kSize), corner + Vec3(kSize, 0, 0));
            floor.Add(corner + Vec3(kSize, 0, 0), corner + Vec3(0, 0, kSize), corner + Vec3(kSize, 0, kSize));
        }
    }
    const TriangleGrid grid(floor.vertices, floor.indices);
    // Down through corners, along shared edges and diagonals, and over the outer border.
    for (float x = 0.0f; x <= 32.0f; x += 1.0f) {
        for (float z = 0.0f; z <= 32.0f; z += 1.0f) {
            const auto down = grid.Cast({x, 1.0f, z}, {x, -1.0f, z});
            ASSERT_TRUE(down) << x << ", " << z;
            EXPECT_NEAR(down->fraction, 0.5f, 1e-6f);
            EXPECT_EQ(down->normal, Vec3(0, 1, 0));
        }
    }
    // Aimed at the seam of two tilted triangles, where rounding puts some crossings a hair outside each.
    const Vec3 seamFrom(0.3f, 0.7f, 0.1f);
    const Vec3 seamTo(9.1f, 2.9f, 7.7f);
    const std::vector<Vec3> corners = {seamFrom, seamTo, {0.2f, 3.1f, 8.3f}, {8.9f, -0.4f, 0.6f}};
    const TriangleGrid tilted(corners, std::vector<std::uint32_t>{0, 1, 2, 1, 0, 3});
    for (int i = 1; i < 1000; ++i) {
        const Vec3 aim = Lerp(seamFrom, seamTo, static_cast<float>(i) / 1000.0f);
        const Vec3 from = aim + Vec3(0.37f, 5.0f, -0.21f);
        ASSERT_TRUE(tilted.Cast(from, from + (aim - from) * 2.0f)) << i;
    }

    const auto up = grid.Cast({5.0f, -3.0f, 5.0f}, {5.0f, 1.0f, 5.0f});
    ASSERT_TRUE(up);
    EXPECT_EQ(up->normal, Vec3(0, -1, 0));

    EXPECT_FALSE(grid.Cast({-1.0f, 1.0f, 5.0f}, {-1.0f, -1.0f, 5.0f}));
    EXPECT_FALSE(grid.Cast({5.0f, 1.0f, 5.0f}, {5.0f, 0.5f, 5.0f}));     // short of it
    EXPECT_FALSE(grid.Cast({-10.0f, 0.5f, 5.0f}, {50.0f, 0.5f, 9.0f}));  // over it, from outside to outside
    const auto slanting = grid.Cast({-10.0f, 10.0f, -10.0f}, {40.0f, -10.0f, 40.0f});
    ASSERT_TRUE(slanting);
    EXPECT_NEAR(slanting->fraction, 0.5f, 1e-5f);
}

// The quick test beside the footprint may only turn away a triangle that the full one would: rays that end on a
// triangle's edges and corners, near the origin and kilometres from it, where rounding is coarse.
TEST(TriangleGridTest, PassingBesideTheFootprintMissesOnlyWhatCrossingMisses) {
    std::mt19937 luck(3);
    std::uniform_real_distribution<float> tilt(-0.05f, 0.05f);
    for (const Vec3& offset : {Vec3(0.0f), Vec3(3000.0f, 40.0f, -2500.0f), Vec3(-7900.0f, 0.0f, 7900.0f)}) {
        const std::array<Vec3, 3> corners = {offset + Vec3(0.0f, 0.0f, 0.0f), offset + Vec3(0.2f, 0.1f, 6.0f),
                                             offset + Vec3(5.0f, -0.3f, 0.4f)};
        const GridTriangle triangle(corners, glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        int crossed = 0;
        for (int i = 0; i < 3000; ++i) {
            // Down onto a point on an edge, or just outside the footprint's margin.
            const float along = static_cast<float>(i % 100) / 100.0f;
            const Vec3 aim = Lerp(corners[i % 3], corners[(i + 1) % 3], along) +
                             (i % 2 == 0 ? Vec3(0.0f) : Vec3(tilt(luck), 0.0f, tilt(luck)) * 10.0f);
            const Vec3 from = aim + Vec3(tilt(luck), 1.0f, tilt(luck));
            const Vec3 to = aim + Vec3(tilt(luck), -1.0f, tilt(luck));
            const bool crosses = triangle.Crossing(from, to, 1.0f).has_value();
            crossed += crosses ? 1 : 0;
            if (crosses) {
                EXPECT_TRUE(triangle.MayCross(SegmentFootprint(from, to))) << offset.x << " ray " << i;
            }
        }
        EXPECT_GT(crossed, 500) << offset.x;
    }
}

TEST(TriangleGridTest, ARayThatIsNotANumberOrReachesFarBeyondEnds) {
    const std::vector<Vec3> vertices = {{0, 0, 0}, {0, 0, 10}, {10, 0, 0}};
    const TriangleGrid grid(vertices, std::vector<std::uint32_t>{0, 1, 2});
    const float nothing = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(grid.Cast({nothing, 1, 1}, {1, -1, 1}));
    EXPECT_FALSE(grid.Cast({1, 1, 1}, {nothing, nothing, nothing}));
    EXPECT_FALSE(grid.Cast({1e30f, 1, 1}, {1e30f, -1, 1}));
    const auto across = grid.Cast({-1e6f, 1e6f, 2}, {1e6f, -1e6f, 2});
    ASSERT_TRUE(across);
    EXPECT_NEAR(across->fraction, 0.5f, 1e-4f);
}

TEST(TriangleGridTest, TrianglesWithoutAreaOrWholeCornersAreNeverHit) {
    const std::vector<Vec3> vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const TriangleGrid line(vertices, std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_FALSE(line.Cast({1, 1, 0}, {1, -1, 0}));
    const TriangleGrid empty({}, {});
    EXPECT_FALSE(empty.Cast({1, 1, 0}, {1, -1, 0}));

    // Only the one whole triangle counts: not one of a corner beyond the list, nor one of no number.
    const std::vector<Vec3> spoilt = {{0, 0, 0}, {0, 0, 4}, {4, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0, 0}};
    const TriangleGrid some(spoilt, std::vector<std::uint32_t>{0, 1, 9, 0, 1, 3, 0, 1, 2});
    EXPECT_TRUE(some.Cast({1, 1, 1}, {1, -1, 1}));
    EXPECT_FALSE(some.Cast({1, 1, 5}, {1, -1, 5}));
}

}  // namespace
}  // namespace kv::physics
