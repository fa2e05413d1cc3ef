/*
 * Turns shapes into the vertices and per-slot index lists of one mesh. The face methods work out
 * corners and a normal in local space, AddVertex brings them into mesh space and tints them, and
 * AddTriangle files the indices under the current slot. Transform, tint and slot sit in one
 * `state`, so they have to be set before the shape they are meant for.
 */
#include "engine/render/mesh_builder.h"

#include <limits>
#include <numeric>
#include <utility>

namespace kv {
namespace {

/// Whether the point lies inside or on a triangle that faces along `normal`.
bool Covers(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, Vec3 point) {
    // Zero counts as inside, so a point on an edge blocks the cut. The triangle's own corners are
    // left out by position, along with other outline points at the same place.
    const auto inside = [&](Vec3 from, Vec3 to) { return glm::dot(glm::cross(to - from, point - from), normal) >= 0; };
    return point != a && point != b && point != c && inside(a, b) && inside(b, c) && inside(c, a);
}

/// The place in `left` of a corner that can be cut off; any, when the outline crosses itself and has none.
std::size_t FindEar(const std::vector<Vec3>& corners, const std::vector<std::uint32_t>& left, Vec3 normal) {
    const std::size_t count = left.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 a = corners[left[(i + count - 1) % count]];
        const Vec3 b = corners[left[i]];
        const Vec3 c = corners[left[(i + 1) % count]];
        // A corner that bends inwards or lies on a straight line is no ear: cutting it would add
        // area outside the outline or a triangle without area.
        if (glm::dot(glm::cross(b - a, c - a), normal) <= 0.0f) continue;
        const auto covered = [&](std::uint32_t other) { return Covers(a, b, c, normal, corners[other]); };
        if (std::none_of(left.begin(), left.end(), covered)) return i;
    }
    // Polygon still gets a corner to remove, so its loop comes to an end.
    return 0;
}

}  // namespace

MeshBuilder& MeshBuilder::Tint(Color color) {
    state.tint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(int slot) {
    state.slot = slot;
    return *this;
}

MeshBuilder& MeshBuilder::Push() {
    saved.push_back(state);
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // Needs a Push that has not been popped yet, since `back` on an empty vector is undefined.
    state = saved.back();
    saved.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Translate(Vec3 offset) {
    // The offset runs along the current axes: after Scale by 2, an offset of 1 moves by 2. Only
    // the translation column changes, so `normalMatrix` and `mirrored` still hold.
    state.matrix[3] = state.matrix * Vec4(offset, 1.0f);
    return *this;
}

MeshBuilder& MeshBuilder::Rotate(Quat rotation) {
    return Transform(glm::mat4_cast(rotation));
}

MeshBuilder& MeshBuilder::Scale(Vec3 scale) {
    return Transform(glm::scale(Mat4(1.0f), scale));
}

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
    state.matrix *= matrix;
    const glm::mat3 axes(state.matrix);
    // A mirror makes the determinant negative and turns the cofactors round, which the factor -1
    // undoes. Scale({2, 1, 1}) gives cofactors 1, 2, 2, so a normal (1, 1, 0) becomes (1, 2, 0)
    // and stays square to the stretched face.
    state.mirrored = glm::determinant(axes) < 0.0f;
    // The cofactors, which unlike the inverse exist for a shape that is squashed flat.
    state.normalMatrix =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (state.mirrored ? -1.0f : 1.0f);
    return *this;
}

MeshBuilder& MeshBuilder::MirroredX(const std::function<void()>& shapes) {
    for (const float side : {1.0f, -1.0f}) {
        Push().Scale({side, 1.0f, 1.0f});
        shapes();
        Pop();
    }
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    mesh.vertices.push_back(
        {Vec3(state.matrix * Vec4(vertex.position, 1.0f)), UnitNormal(state.normalMatrix * vertex.normal),
         state.tint == kWhite ? vertex.color : PackedColor(vertex.color.Unpacked() * state.tint), vertex.uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

std::vector<std::uint32_t>& MeshBuilder::Indices() {
    const auto slot = static_cast<std::size_t>(state.slot);
    // Slots passed over stay empty: slot 2 in a new mesh makes three lists. The reference holds
    // until `mesh.slots` grows again.
    if (mesh.slots.size() <= slot) mesh.slots.resize(slot + 1);
    return mesh.slots[slot];
}

MeshBuilder& MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirror reverses the corner order, and swapping two corners makes the face clockwise again.
    if (state.mirrored) std::swap(b, c);
    std::vector<std::uint32_t>& indices = Indices();
    for (const std::uint32_t corner : {a, b, c}) indices.push_back(corner);
    return *this;
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const std::uint32_t first = AddVertex({a, normal});
    AddVertex({b, normal});
    AddVertex({c, normal});
    return AddTriangle(first, first + 1, first + 2);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The cross product of the diagonals still gives a normal when two neighbouring corners
    // coincide, and a middle one when the quad is bent.
    const Vec3 normal = glm::cross(c - a, d - b);
    const std::uint32_t first = AddVertex({a, normal, {}, {0.0f, 0.0f}});
    AddVertex({b, normal, {}, {0.0f, 1.0f}});
    AddVertex({c, normal, {}, {1.0f, 1.0f}});
    AddVertex({d, normal, {}, {1.0f, 0.0f}});
    return AddTriangle(first, first + 1, first + 2).AddTriangle(first, first + 2, first + 3);
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& corners) {
    if (corners.size() < 3) return *this;
    Vec3 normal(0.0f);
    // Sums a fan from corner 0. Fan triangles that run backwards on a hollow outline subtract, so
    // the sum faces the front.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : corners) AddVertex({corner, normal});

    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0u);
    // `left` holds the corners not cut yet, in outline order. Each pass takes one away: 5 corners
    // give 3 triangles.
    for (std::size_t count = left.size(); count >= 3; --count) {
        const std::size_t ear = FindEar(corners, left, normal);
        AddTriangle(first + left[(ear + count - 1) % count], first + left[ear], first + left[(ear + 1) % count]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Plane(Vec3 center, Vec2 size) {
    const Vec3 across = kRight * (size.x * 0.5f);
    const Vec3 along = kForward * (size.y * 0.5f);
    return Quad(center - across - along, center - across + along, center + across + along, center + across - along);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int sides) {
    const std::uint32_t middle = AddVertex({center, kUp, {}, Vec2(0.5f)});
    const auto count = static_cast<std::uint32_t>(sides);
    for (std::uint32_t i = 0; i < count; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        const Vec2 outwards(std::sin(angle), std::cos(angle));
        AddVertex({center + Vec3(outwards.x, 0.0f, outwards.y) * radius, kUp, {}, outwards * 0.5f + 0.5f});
        // Refers to a rim vertex that the next pass adds. The last pass wraps round: with 4 sides
        // it joins middle + 4 to middle + 1.
        AddTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % count);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vertex& vertex : other.vertices) AddVertex(vertex);
    Push();
    for (const auto& indices : other.slots) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
        }
        // Counts empty slots too, so later ones keep their distance; Pop brings the slot back.
        ++state.slot;
    }
    return Pop();
}

MeshBuilder& MeshBuilder::AppendSlot(const Mesh& other, int slot) {
    constexpr std::uint32_t kNotYet = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> copies(other.vertices.size(), kNotYet);
    const auto copy = [&](std::uint32_t index) {
        if (copies[index] == kNotYet) copies[index] = AddVertex(other.vertices[index]);
        return copies[index];
    };
    const std::vector<std::uint32_t>& indices = other.slots[static_cast<std::size_t>(slot)];
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Separate statements fix the order of the new vertices, since C++ leaves the order of
        // arguments open.
        const std::uint32_t a = copy(indices[i]);
        const std::uint32_t b = copy(indices[i + 1]);
        AddTriangle(a, b, copy(indices[i + 2]));
    }
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    // Only the mesh is emptied; transform, tint, slot and saved states carry over to the next one.
    auto built = std::make_shared<Mesh>(std::exchange(mesh, {}));
    built->vertices.shrink_to_fit();
    for (auto& indices : built->slots) indices.shrink_to_fit();
    return built;
}

}  // namespace kv
