/*
 * Builds boxes, round solids and lumpy balls out of the builder's faces and surfaces. Box goes
 * through Quad and Blob through Triangle, RoundedBox lays its own grid of vertices, and Cylinder,
 * Cone, Tube and Sphere describe a profile for Lathe. Solids that move or turn the transform do so
 * between Push and Pop, so the caller gets it back unchanged.
 */
#include <array>

#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/mesh_builder.h"

namespace kv {
namespace {

/// A side of a box: `right` and `up` as seen from outside.
struct BoxSide {
    Vec3 right;
    Vec3 up;

    // In this order the product points out of the box: right +x and up +y give -z, the side seen
    // when looking along +z.
    Vec3 Normal() const { return glm::cross(up, right); }
};

const std::array<BoxSide, 6>& BoxSides() {
    static const std::array<BoxSide, 6> sides = {{{{1, 0, 0}, {0, 1, 0}},
                                                  {{-1, 0, 0}, {0, 1, 0}},
                                                  {{0, 0, 1}, {0, 1, 0}},
                                                  {{0, 0, -1}, {0, 1, 0}},
                                                  {{1, 0, 0}, {0, 0, 1}},
                                                  {{-1, 0, 0}, {0, 0, 1}}}};
    return sides;
}

/// Turns +z along the line, keeping +y as upright as it can be.
Quat Along(Vec3 line) {
    // Within about 2.6 degrees of vertical, `kUp` is nearly parallel to the line and would hardly
    // fix the roll, so `kForward` takes its place.
    constexpr float kVertical = 0.999f;
    return LookRotation(line, std::abs(UnitNormal(line).y) > kVertical ? kForward : kUp);
}

using Face = std::array<Vec3, 3>;

// Between the poles ten points alternate above and below the middle, 36 degrees apart. Each of the
// five passes adds one face at the top, two in the belt and one at the bottom, which makes 20.
std::vector<Face> Icosahedron() {
    constexpr int kBelt = 10;
    const auto belt = [](int i) {
        const float angle = 2.0f * kPi * static_cast<float>(i % kBelt) / kBelt;
        return glm::normalize(Vec3(std::sin(angle), i % 2 == 0 ? 0.5f : -0.5f, std::cos(angle)));
    };
    std::vector<Face> faces;
    for (int i = 0; i < kBelt; i += 2) {
        faces.push_back({kUp, belt(i), belt(i + 2)});
        faces.push_back({belt(i), belt(i + 1), belt(i + 2)});
        faces.push_back({belt(i + 2), belt(i + 1), belt(i + 3)});
        faces.push_back({-kUp, belt(i + 3), belt(i + 1)});
    }
    return faces;
}

std::vector<Face> Subdivided(const std::vector<Face>& faces) {
    std::vector<Face> finer;
    for (const auto& [a, b, c] : faces) {
        // Pushing midpoints out to unit length makes the ball rounder. Two faces on one edge get
        // the same midpoint, as a + b equals b + a.
        const Vec3 ab = glm::normalize(a + b);
        const Vec3 bc = glm::normalize(b + c);
        const Vec3 ca = glm::normalize(c + a);
        finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return finer;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    // A single negative size would otherwise turn faces inside out.
    const Vec3 half = glm::abs(size) * 0.5f;
    for (const BoxSide& side : BoxSides()) {
        const Vec3 middle = center + side.Normal() * half;
        const Vec3 right = side.right * half;
        const Vec3 up = side.up * half;
        Quad(middle - right - up, middle - right + up, middle + right + up, middle + right - up);
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, int steps) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // Keeps the core from going negative: size (2, 1, 1) with radius 0.8 gets 0.5 and a core of
    // (0.5, 0, 0).
    radius = std::min({radius, half.x, half.y, half.z});
    if (radius <= 0.0f || steps < 1) return Box(center, size);
    const Vec3 core = half - radius;

    // The lines across a side: which end of the core each belongs to, and how far its normal leans that way.
    std::vector<Vec2> lines;
    for (int i = -steps; i <= steps; ++i) {
        const float lean = std::tan(kPi * 0.25f * static_cast<float>(i) / static_cast<float>(steps));
        // The middle line is made twice, once for each end of the core, with the flat part
        // between. One step gives leans -1, 0, 0, 1; a lean of 1 is 45 degrees, where the
        // neighbouring side arrives at the same normal and position.
        if (i <= 0) lines.emplace_back(-1.0f, lean);
        if (i >= 0) lines.emplace_back(1.0f, lean);
    }
    const auto count = static_cast<std::uint32_t>(lines.size());

    for (const BoxSide& side : BoxSides()) {
        for (std::uint32_t row = 0; row < count; ++row) {
            for (std::uint32_t column = 0; column < count; ++column) {
                const Vec3 corner = (side.Normal() + side.right * lines[column].x + side.up * lines[row].x) * core;
                const Vec3 normal =
                    glm::normalize(side.Normal() + side.right * lines[column].y + side.up * lines[row].y);
                const std::uint32_t last = AddVertex({center + corner + normal * radius, normal});
                // The first row and column have no cell behind them; reaching back would hit
                // another row or side.
                if (row == 0 || column == 0) continue;
                AddTriangle(last - count - 1, last - 1, last).AddTriangle(last - count - 1, last, last - count);
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 size) {
    // Translate comes before Rotate, so the midpoint is not turned along with the box.
    Push().Translate((from + to) * 0.5f).Rotate(Along(to - from));
    return Box({}, Vec3(size, glm::distance(from, to))).Pop();
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides, Normals normals) {
    Push().Translate(base);
    // The profile runs from the axis out, up and back in, so the two end discs are part of it.
    return Lathe({{0.0f, 0.0f}, {radius, 0.0f}, {radius, height}, {0.0f, height}}, sides, normals).Pop();
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, int sides, Normals normals) {
    return Push().Translate(base).Lathe({{0.0f, 0.0f}, {radius, 0.0f}, {0.0f, height}}, sides, normals).Pop();
}

MeshBuilder& MeshBuilder::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Normals normals) {
    const float length = glm::distance(from, to);
    // The quarter turn acts first and lays Lathe's y axis along +z, which Along then points at
    // `to`.
    Push().Translate(from).Rotate(Along(to - from) * AngleAxis(90.0f, kRight));
    return Lathe({{0.0f, 0.0f}, {fromRadius, 0.0f}, {toRadius, length}, {0.0f, length}}, sides, normals).Pop();
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides, Normals normals) {
    // 12 sides give 6 bands, which means 5 rings between the poles.
    const int bands = std::max(2, sides / 2);
    std::vector<Vec2> profile{{0.0f, -radius}};
    for (int band = 1; band < bands; ++band) {
        const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
        profile.push_back(Vec2(std::sin(angle), -std::cos(angle)) * radius);
    }
    profile.emplace_back(0.0f, radius);

    const std::size_t first = mesh.vertices.size();
    Push().Translate(center).Lathe(profile, sides, normals);
    if (normals == Normals::Smooth) {
        // Exact normals, or the poles would show as stars.
        const Mat4 toLocal = glm::inverse(state.matrix);
        for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
            Vertex& vertex = mesh.vertices[i];
            // Around its own origin a sphere's position is also the direction of its normal. This
            // has to happen before Pop, while the matrix is the one the vertices were made with.
            vertex.normal = UnitNormal(state.normalMatrix * Vec3(toLocal * Vec4(vertex.position, 1.0f)));
        }
    }
    return Pop();
}

MeshBuilder& MeshBuilder::Blob(Vec3 center, Vec3 radii, float roughness, std::uint64_t seed, int subdivisions) {
    std::vector<Face> faces = Icosahedron();
    for (int i = 0; i < subdivisions; ++i) faces = Subdivided(faces);

    const int salt = RandomGenerator(seed).Range(0, 1 << 20);
    const auto place = [&](Vec3 direction) {
        // By position, so that the faces that meet at a corner agree on it.
        const glm::ivec3 cell(glm::round(direction * 256.0f));
        // A cell value of 0.75 gives a bump of 0.5, which at roughness 0.2 puts the corner at 1.1
        // times the radii.
        const float bump = Noise::Cell(cell.x, cell.y, cell.z + salt) * 2.0f - 1.0f;
        return center + direction * radii * (1.0f + roughness * bump);
    };
    for (const auto& [a, b, c] : faces) Triangle(place(a), place(b), place(c));
    return *this;
}

}  // namespace kv
