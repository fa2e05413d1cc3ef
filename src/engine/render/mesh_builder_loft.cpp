// Surfaces skinned over sections, and the solids that are made that way.

#include <array>

#include "engine/base/containers.h"
#include "engine/render/mesh_builder.h"

namespace kv {
namespace {

using Section = MeshBuilder::Section;

// Degrees. In Extrude it smooths a regular octagon, whose sides turn by 45, and keeps a hexagon
// sharp, whose sides turn by 60.
constexpr float kSmoothCrease = 50.0f;

/// The four-cornered faces between sections. Face (s, p) lies after section s and point p.
class Skin {
public:
    // Each row needs as many points as the first. A ring of 8 points has 8 faces across, an open
    // strip of 8 has 7.
    Skin(const std::vector<Section>& rows, bool ring)
        : sections(rows), closed(ring), points(Count(rows.front())), across(ring ? points : points - 1) {
        for (int s = 0; s < Along(); ++s) {
            for (int p = 0; p < across; ++p) {
                const Vec3 area = glm::cross(Point(s + 1, p + 1) - Point(s, p), Point(s, p + 1) - Point(s + 1, p));
                // A face without area keeps a zero normal, the mark by which Loft skips it.
                normals.push_back(area == Vec3(0.0f) ? area : UnitNormal(area));
            }
        }
    }

    int Along() const { return Count(sections) - 1; }
    int Across() const { return across; }
    std::size_t PointCount() const { return sections.size() * static_cast<std::size_t>(points); }
    std::size_t PointId(int s, int p) const { return static_cast<std::size_t>(s * points + p % points); }

    Vec3 Point(int s, int p) const {
        return sections[static_cast<std::size_t>(s)][static_cast<std::size_t>(p % points)];
    }

    /// Zero where there is no face, or it has no area.
    Vec3 FaceNormal(int s, int p) const {
        // Point 0 of a ring has the last face before it: with 8 faces, -1 becomes 7. Sections do
        // not wrap.
        if (closed) p = (p + across) % across;
        const bool exists = s >= 0 && s < Along() && p >= 0 && p < across;
        return exists ? normals[static_cast<std::size_t>(s * across + p)] : Vec3(0.0f);
    }

    /// The normal at a point for one of its faces: the mean of those around it that bend away little enough.
    Vec3 CornerNormal(int s, int p, Vec3 face, float minCosine) const {
        Vec3 sum(0.0f);
        for (const Vec3& other :
             {FaceNormal(s - 1, p - 1), FaceNormal(s - 1, p), FaceNormal(s, p - 1), FaceNormal(s, p)}) {
            // The test for equality lets a face count itself even at a crease angle of 0, where
            // the cosine limit is 1. The fixed order of the sum gives faces that pick the same
            // neighbours exactly equal normals, which Loft compares with ==.
            if (other == face || glm::dot(other, face) > minCosine) sum += other;
        }
        return UnitNormal(sum);
    }

private:
    // Held by reference, so the sections must outlive the skin.
    const std::vector<Section>& sections;
    bool closed;
    int points;
    int across;
    std::vector<Vec3> normals;
};

// Positive when the outline runs anticlockwise with x to the right and y up: (0, 0), (1, 0), (1,
// 1), (0, 1) gives 1.
float SignedArea(const std::vector<Vec2>& outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& next = outline[(i + 1) % outline.size()];
        twice += outline[i].x * next.y - next.x * outline[i].y;
    }
    return twice * 0.5f;
}

}  // namespace

MeshBuilder& MeshBuilder::Loft(const std::vector<Section>& sections) {
    return Loft(sections, {});
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Section>& sections, const LoftOptions& options) {
    if (sections.size() < 2 || sections.front().size() < 2) return *this;
    const Skin skin(sections, options.closed);
    const float minCosine = std::cos(options.creaseAngle * kDegToRad);

    // Faces share a vertex wherever they agree on its normal.
    std::vector<std::vector<std::pair<Vec3, std::uint32_t>>> made(skin.PointCount());
    const auto corner = [&](int s, int p, Vec3 face) {
        const Vec3 normal = skin.CornerNormal(s, p, face, minCosine);
        auto& here = made[skin.PointId(s, p)];
        if (const auto* same = FindIf(here, [&](const auto& entry) { return entry.first == normal; })) {
            return same->second;
        }
        const Vec2 uv = Vec2(p, s) / Vec2(skin.Across(), skin.Along());
        return here.emplace_back(normal, AddVertex({skin.Point(s, p), normal, {}, uv})).second;
    };
    const auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto at = [this](std::uint32_t index) { return mesh.vertices[index].position; };
        // Compares positions, not indices, as two vertices may share a place. Where a ring shrinks
        // to a point, as at the tip of a cone, each face keeps one of its two triangles.
        if (at(a) != at(b) && at(b) != at(c) && at(c) != at(a)) AddTriangle(a, b, c);
    };

    const int usualSlot = state.slot;
    for (int s = 0; s < skin.Along(); ++s) {
        for (int p = 0; p < skin.Across(); ++p) {
            const Vec3 face = skin.FaceNormal(s, p);
            state.slot = options.slotOf ? options.slotOf(s, p) : usualSlot;
            // Skipping before `corner` runs leaves no unused vertices. A hole still bends the
            // normals of its neighbours, because the skin knows nothing of slots.
            if (state.slot < 0 || face == Vec3(0.0f)) continue;
            const std::array corners = {corner(s, p, face), corner(s + 1, p, face), corner(s + 1, p + 1, face),
                                        corner(s, p + 1, face)};
            triangle(corners[0], corners[1], corners[2]);
            triangle(corners[0], corners[2], corners[3]);
        }
    }
    // Caps go to the slot that was current at the call, whatever `slotOf` chose.
    state.slot = usualSlot;

    if (options.closed && options.caps) {
        Cap(sections.front(), false);
        Cap(sections.back(), true);
    }
    return *this;
}

// Fans out from the mean of the points, so it suits rings whose edges can each be seen from there.
// A ring shrunk to a point adds nothing.
void MeshBuilder::Cap(const Section& ring, bool reversed) {
    const auto count = static_cast<std::uint32_t>(ring.size());
    Vec3 middle(0.0f);
    Vec3 normal(0.0f);
    for (std::uint32_t i = 0; i < count; ++i) {
        middle += ring[i] / static_cast<float>(count);
        normal += glm::cross(ring[i] - ring[0], ring[(i + 1) % count] - ring[0]);
    }
    if (normal == Vec3(0.0f)) return;
    if (reversed) normal = -normal;

    const std::uint32_t hub = AddVertex({middle, normal});
    for (std::uint32_t i = 0; i < count; ++i) {
        // Turning the ring round keeps the corners clockwise for the flipped normal.
        AddVertex({ring[reversed ? count - 1 - i : i], normal});
        AddTriangle(hub, hub + 1 + i, hub + 1 + (i + 1) % count);
    }
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Normals normals) {
    const float step = 360.0f / static_cast<float>(sides);
    std::vector<Section> rings(profile.size());
    for (int side = 0; side < sides; ++side) {
        const float angle = static_cast<float>(side) * step * kDegToRad;
        const Vec3 outwards(std::cos(angle), 0.0f, std::sin(angle));
        for (std::size_t i = 0; i < profile.size(); ++i)
            rings[i].push_back(outwards * profile[i].x + kUp * profile[i].y);
    }
    constexpr float kWidestCrease = 85.0f;
    // Widens the crease for few sides: 12 sides turn by 30 and get 50, 8 turn by 45 and get 65.25,
    // 6 turn by 60 and get 85. Staying below 90 keeps the rim of a cylinder sharp.
    const float crease = Clamp(step * 1.45f, kSmoothCrease, kWidestCrease);
    return Loft(rings, {.caps = false, .creaseAngle = normals == Normals::Smooth ? crease : 0.0f});
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, Normals normals) {
    std::vector<Section> ends(2);
    for (const Vec2& point : outline) {
        ends[0].emplace_back(point, std::min(fromZ, toZ));
        ends[1].emplace_back(point, std::max(fromZ, toZ));
    }
    // Loft wants rings clockwise as seen from behind, which is a negative area here, since the
    // lower z comes first.
    if (SignedArea(outline) > 0.0f) {
        for (Section& end : ends) std::reverse(end.begin(), end.end());
    }
    Loft(ends, {.caps = false, .creaseAngle = normals == Normals::Smooth ? kSmoothCrease : 0.0f});
    // The far cap has to face +z, so its ring is turned, but only after Loft, which pairs the
    // points of both ends by index.
    std::reverse(ends[1].begin(), ends[1].end());
    return Polygon(ends[0]).Polygon(ends[1]);
}

}  // namespace kv
