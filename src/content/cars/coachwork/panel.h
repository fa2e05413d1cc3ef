#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace kv::coachwork {

/// What a surface is made of. Each is one of the car's materials in one tint.
enum class Finish {
    // clang-format off
    Paint, PaintShade, Rim, RimShade,
    Glass, GlossBlack, GlossWhite, Carbon, Lens, Amber, DarkRed,
    Void, Plastic, Rubber, Grey, Iron, Plate,
    Chrome, Steel,
    HeadLamp, BrakeLamp, ReverseLamp,
    // clang-format on
};

struct Corner {
    Vec3 position;
    Vec3 normal;
};

/// A triangle, wound so that `Normal` points out of the car.
struct Facet {
    std::array<Corner, 3> corners;
    Finish finish = Finish::Paint;

    /// Twice the area long.
    Vec3 Normal() const {
        return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    }
};

using Path = std::vector<Vec3>;
/// Paths of equal length, side by side.
using Net = std::vector<Path>;

/// Loose triangles, and the solids that car parts are made from.
struct Panel {
    std::vector<Facet> facets;

    void Append(const Panel& other);
    /// Completes a right half with its mirror image, and smooths the seam.
    void AddMirrorImage();
    /// Replaces the panel by its mirror image across x = 0.
    void Mirror();
    void Move(Vec3 offset, Quat rotation = {});

    /// A flat convex polygon that faces the side on which `outwards` lies.
    void AddPolygon(const Path& points, Vec3 outwards, Finish finish);
    /// A surface through the net that faces away from `inside` (by default its middle). It is smooth but for sharp
    /// bends; a path whose last point is its first is a closed ring.
    void AddSurface(const Net& net, Finish finish, std::optional<Vec3> inside = {});
    /// A surface through open rings, closed round and at both ends.
    void AddSolid(Net rings, Finish finish);
    /// A convex outline drawn out along `depth`.
    void AddSlab(const Path& outline, Vec3 depth, Finish finish);
    void AddBox(Vec3 centre, Vec3 size, Finish finish, Quat rotation = {});
    /// Between an ellipsoid (`square` 0) and a box with rounded edges (1).
    void AddPod(Vec3 centre, Vec3 size, float square, Finish finish, Quat rotation = {});
    void AddTube(const Path& path, float radius, Finish finish);
    /// Turns (distance along `axis`, radius) points round the axis. Walking along the profile with the axis pointing
    /// right and the radius up, the outside is on the left.
    void AddTurned(Vec3 origin, Vec3 axis, const std::vector<Vec2>& profile, int segments, Finish finish);

private:
    void AddQuads(const Net& net, Finish finish, bool flip);
};

}  // namespace kv::coachwork
