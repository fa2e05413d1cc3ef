/*
 * Builds car parts as loose triangles with a normal at each corner. Boxes and slabs pass through
 * AddSlab to AddSolid, as tubes do directly; AddSolid caps the two ends and hands the sides to
 * AddSurface, which works out which way is outwards before AddQuads emits triangles. AddTurned
 * goes straight to AddQuads because its profile's direction already fixes the outside. NetNormals
 * supplies smooth normals across gentle bends and separate ones across sharp bends. Mirroring and
 * moving change whatever facets the panel holds at that moment, so parts added later are
 * unaffected.
 */
#include "content/cars/coachwork/panel.h"

#include <numeric>

namespace kv::coachwork {
namespace {

constexpr float kCreaseCosine = 0.62f;  ///< Neighbours that differ by more than about 52 degrees meet in an edge.
// Compared with squared lengths, so it stands for a vector about 1e-7 long.
constexpr float kNoArea = 1e-14f;
constexpr float kSeam = 1e-5f;

Vec3 Middle(const Path& points) {
    return std::accumulate(points.begin(), points.end(), Vec3()) / static_cast<float>(points.size());
}

// The cross product of the diagonals is twice the quad's area long and still works when two
// neighbouring corners coincide, as at a pole. It points along i crossed with j: for a unit square
// with i along x and j along y, (1, 1) x (-1, 1) gives 2 along z.
Vec3 QuadNormal(const Net& net, std::size_t i, std::size_t j) {
    return glm::cross(net[i + 1][j + 1] - net[i][j], net[i][j + 1] - net[i + 1][j]);
}

// Normalising a zero vector would give NaN, so collapsed quads get a zero normal that callers can
// test for.
Vec3 UnitOrZero(Vec3 vector) {
    return glm::dot(vector, vector) > kNoArea ? glm::normalize(vector) : Vec3();
}

bool Coincide(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-5f;
}

/// The normals of a net's quads, and of its points as each quad sees them.
class NetNormals {
public:
    // The paths must be equally long, since the column count comes from the first. A single open
    // path makes the whole net count as open.
    NetNormals(const Net& net, float sign)
        : rows(static_cast<int>(net.size()) - 1),
          columns(static_cast<int>(net[0].size()) - 1),
          closed(std::all_of(net.begin(), net.end(), [](const Path& p) { return Coincide(p.front(), p.back()); })) {
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) quads.push_back(UnitOrZero(QuadNormal(net, i, j)) * sign);
        }
    }

    Vec3 OfQuad(int i, int j) const {
        // In a closed ring, column -1 becomes the last and column `columns` the first, so
        // smoothing runs across the joint. Rows do not wrap: beyond them the normal is zero.
        if (closed) j = (j + columns) % columns;
        return i < 0 || i >= rows || j < 0 || j >= columns ? Vec3() : quads[i * columns + j];
    }

    Vec3 OfPoint(int i, int j, Vec3 seenFrom) const {
        Vec3 sum;
        for (const Vec3& normal : {OfQuad(i - 1, j - 1), OfQuad(i - 1, j), OfQuad(i, j - 1), OfQuad(i, j)}) {
            // A zero normal fails this test, so missing and collapsed quads add nothing. A point
            // doubled along a path therefore makes a crease: the empty quad between the copies
            // keeps the two sides from seeing each other.
            if (glm::dot(normal, seenFrom) > kCreaseCosine) sum += normal;
        }
        return UnitOrZero(sum);
    }

    const int rows;
    const int columns;

private:
    const bool closed;
    std::vector<Vec3> quads;
};

/// Two unit vectors across `axis`, the second being `axis` x the first.
std::pair<Vec3, Vec3> Across(Vec3 axis) {
    // The helper direction is switched when the axis runs mostly along x, as a cross product of
    // nearly parallel vectors has no reliable direction. `axis` must be a unit vector for the
    // second result to be one.
    const Vec3 first = glm::normalize(glm::cross(std::abs(axis.x) > 0.7f ? kUp : kRight, axis));
    return {first, glm::cross(axis, first)};
}

// Tiny values are snapped to zero because a small exponent magnifies rounding errors: a cosine of
// 4e-8 raised to 0.25 would come out at about 0.014.
float SignedPower(float value, float exponent) {
    return std::abs(value) < 1e-5f ? 0.0f : Sign(value) * std::pow(std::abs(value), exponent);
}

}  // namespace

// `other` must be a different panel, since a vector cannot insert a range of its own elements.
void Panel::Append(const Panel& other) {
    facets.insert(facets.end(), other.facets.begin(), other.facets.end());
}

void Panel::AddMirrorImage() {
    const auto onSeam = [](const Corner& corner) { return std::abs(corner.position.x) < kSeam; };
    // Facets lying wholly in the mirror plane would end up inside the finished body, back to back
    // with their own image.
    std::erase_if(facets,
                  [&](const Facet& facet) { return std::all_of(facet.corners.begin(), facet.corners.end(), onSeam); });
    for (Facet& facet : facets) {
        for (Corner& corner : facet.corners) {
            // Without its x part a normal is equal to its mirror image, so shading runs on across
            // the seam. Normals that point strongly sideways keep their x and leave a ridge. The
            // length is not restored here; ToMesh normalises.
            if (onSeam(corner) && std::abs(corner.normal.x) < kCreaseCosine) corner.normal.x = 0.0f;
        }
    }
    Panel image = *this;
    image.Mirror();
    Append(image);
}

void Panel::Mirror() {
    for (Facet& facet : facets) {
        // A reflection reverses the winding, and swapping two corners turns it back so that
        // `Facet::Normal` still points outwards.
        std::swap(facet.corners[1], facet.corners[2]);
        for (Corner& corner : facet.corners) {
            corner.position.x = -corner.position.x;
            corner.normal.x = -corner.normal.x;
        }
    }
}

void Panel::Move(Vec3 offset, Quat rotation) {
    // The rotation is about the origin and comes before the offset. Normals take the rotation
    // alone.
    const glm::mat3 turn = glm::mat3_cast(rotation);
    for (Facet& facet : facets) {
        for (Corner& corner : facet.corners) corner = {turn * corner.position + offset, turn * corner.normal};
    }
}

void Panel::AddPolygon(const Path& points, Vec3 outwards, Finish finish) {
    Vec3 area;
    // The sum over the fan is twice the polygon's area as a vector. With fewer than three points
    // it stays zero and nothing is added.
    for (std::size_t i = 2; i < points.size(); ++i)
        area += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    if (glm::dot(area, area) <= kNoArea) return;
    const bool flip = glm::dot(area, outwards) < 0.0f;
    const Vec3 normal = glm::normalize(flip ? -area : area);
    for (std::size_t i = 2; i < points.size(); ++i) {
        facets.push_back(
            {{{{points[0], normal}, {points[flip ? i : i - 1], normal}, {points[flip ? i - 1 : i], normal}}}, finish});
    }
}

void Panel::AddQuads(const Net& net, Finish finish, bool flip) {
    const NetNormals normals(net, flip ? -1.0f : 1.0f);
    for (int i = 0; i < normals.rows; ++i) {
        for (int j = 0; j < normals.columns; ++j) {
            const Vec3 own = normals.OfQuad(i, j);
            // Without a normal of its own the quad could not choose which neighbours to blend
            // with.
            if (own == Vec3()) continue;
            const auto corner = [&](int a, int b) { return Corner{net[a][b], normals.OfPoint(a, b, own)}; };
            const Corner first = corner(i, j);
            const Corner opposite = corner(i + 1, j + 1);
            for (Facet facet : {Facet{{first, corner(i + 1, j), opposite}, finish},
                                Facet{{first, opposite, corner(i, j + 1)}, finish}}) {
                // The normals were already negated through `sign`, so the winding has to follow
                // them.
                if (flip) std::swap(facet.corners[1], facet.corners[2]);
                // Where a quad narrows to a point, one of its two triangles has no area and is
                // dropped while the other stays.
                if (UnitOrZero(facet.Normal()) != Vec3()) facets.push_back(facet);
            }
        }
    }
}

void Panel::AddSurface(const Net& net, Finish finish, std::optional<Vec3> inside) {
    if (!inside) {
        Path middles;
        for (const Path& path : net) middles.push_back(Middle(path));
        inside = Middle(middles);
    }
    float volume = 0.0f;
    for (std::size_t i = 0; i + 1 < net.size(); ++i) {
        for (std::size_t j = 0; j + 1 < net[i].size(); ++j) {
            // Each term is six times the signed volume of the pyramid from `inside` to a flat
            // quad. Only the sign of the total matters, so a few quads facing the other way do not
            // upset the choice.
            volume += glm::dot(QuadNormal(net, i, j), (net[i][j] + net[i + 1][j + 1]) / 2.0f - *inside);
        }
    }
    AddQuads(net, finish, volume < 0.0f);
}

void Panel::AddSolid(Net rings, Finish finish) {
    // The caps are made before the rings are closed, and face away from the neighbouring ring.
    // This needs at least two rings; an end ring shrunk to a point gets no cap.
    AddPolygon(rings.front(), Middle(rings.front()) - Middle(rings[1]), finish);
    AddPolygon(rings.back(), Middle(rings.back()) - Middle(rings[rings.size() - 2]), finish);
    for (Path& ring : rings) ring.push_back(ring.front());
    AddSurface(rings, finish);
}

// Sides are smoothed by the crease rule: a regular outline of 12 points turns 30 degrees at a
// corner and looks round, while a hexagon turns 60 and keeps its edges.
void Panel::AddSlab(const Path& outline, Vec3 depth, Finish finish) {
    Path far = outline;
    for (Vec3& point : far) point += depth;
    AddSolid({outline, far}, finish);
}

void Panel::AddBox(Vec3 centre, Vec3 size, Finish finish, Quat rotation) {
    Path face;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        face.push_back(centre + rotation * (Vec3(corner, -1.0f) * size / 2.0f));
    }
    AddSlab(face, rotation * Vec3(0.0f, 0.0f, size.z), finish);
}

void Panel::AddPod(Vec3 centre, Vec3 size, float square, Finish finish, Quat rotation) {
    constexpr int kRings = 6;
    constexpr int kSegments = 12;
    // The exponent goes from 1 to 0.25 as `square` goes from 0 to 1. A cosine of 0.5 then becomes
    // 0.84, which pushes the points out towards the box.
    const float exponent = Lerp(1.0f, 0.25f, square);
    Net net(kRings + 1);
    for (int i = 0; i <= kRings; ++i) {
        const float latitude = kPi * static_cast<float>(i) / kRings;
        for (int j = 0; j <= kSegments; ++j) {
            // The remainder makes the last point exactly equal to the first, so the ring counts as
            // closed.
            const float longitude = 2.0f * kPi * static_cast<float>(j % kSegments) / kSegments;
            const Vec2 round(SignedPower(std::cos(longitude), exponent), SignedPower(std::sin(longitude), exponent));
            const Vec3 unit(round * SignedPower(std::sin(latitude), exponent),
                            SignedPower(std::cos(latitude), exponent));
            net[i].push_back(centre + rotation * (unit * size / 2.0f));
        }
    }
    AddSurface(net, finish);
}

void Panel::AddTube(const Path& path, float radius, Finish finish) {
    // Neighbouring sides differ by 45 degrees, cosine 0.71, which is just gentle enough to be
    // smoothed.
    constexpr int kSides = 8;
    Net rings(path.size());
    Vec3 side = Across(glm::normalize(path[1] - path[0])).first;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction at a point is the average of the segments before and after it; at either
        // end one difference is zero and the other decides. The first two points must differ, and
        // the path must not double straight back.
        const Vec3 along = glm::normalize(Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]) +
                                          Normalized(path[i] - path[i > 0 ? i - 1 : 0]));
        // Carrying `side` over from the previous ring, rather than choosing it afresh, keeps the
        // tube from twisting between rings.
        side = glm::normalize(ProjectOnPlane(side, along));
        for (int j = 0; j < kSides; ++j) {
            const float angle = 2.0f * kPi * static_cast<float>(j) / kSides;
            rings[i].push_back(path[i] + (side * std::cos(angle) + glm::cross(along, side) * std::sin(angle)) * radius);
        }
    }
    AddSolid(std::move(rings), finish);
}

void Panel::AddTurned(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int segments, Finish finish) {
    const auto [first, second] = Across(axis);
    Net net(profile.size());
    for (int j = 0; j <= segments; ++j) {
        const float angle = 2.0f * kPi * static_cast<float>(j % segments) / static_cast<float>(segments);
        const Vec3 radial = first * std::cos(angle) + second * std::sin(angle);
        for (std::size_t i = 0; i < profile.size(); ++i)
            net[i].push_back(origin + axis * profile[i].x + radial * profile[i].y);
    }
    // Walking along the axis, i crossed with j points at the axis, so the flip turns the surface
    // outwards. `axis` must have unit length, and the ends stay open unless the profile reaches
    // radius 0.
    AddQuads(net, finish, true);
}

}  // namespace kv::coachwork
