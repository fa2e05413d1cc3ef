#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kv {

enum class RoadSurface { Asphalt, Concrete, Gravel, Dirt };

/// One cross-section of a road, in world space.
struct RoutePoint {
    Vec3 position;            ///< The middle of the road, on its surface.
    Vec3 forward = kForward;  ///< Unit length; follows the slope.
    Vec3 right = kRight;      ///< Unit length; always level.
    float distance = 0.0f;    ///< From the route's beginning (m).
    float curvature = 0.0f;   ///< 1 / radius (1/m), positive when turning right.
    float halfWidth = 6.0f;   ///< From the middle to the edge of the road (m).
    float verge = 2.5f;       ///< From the edge of the road to the barrier (m).
    RoadSurface surface = RoadSurface::Asphalt;

    /// From the middle to the barrier (m).
    float Corridor() const { return halfWidth + verge; }
    /// `across` metres to the right of the middle and `up` metres above the road.
    Vec3 Beside(float across, float up = 0.0f) const { return position + right * across + kUp * up; }
    /// Looks along the road.
    Quat Rotation() const { return LookRotation(forward); }
};

/// The centre line of a road as evenly spaced cross-sections. A loop's last point repeats its first.
struct Route {
    std::vector<RoutePoint> points;
    float spacing = 1.0f;  ///< Between neighbouring points (m).
    bool loop = false;

    float Length() const { return points.empty() ? 0.0f : points.back().distance; }

    /// Brings a distance onto the route: around a loop, or to the nearer end of an open road.
    float Wrap(float distance) const { return loop ? Repeat(distance, Length()) : Clamp(distance, 0.0f, Length()); }
    /// Of the last point at or before that distance.
    int IndexAt(float distance) const { return IndexOnRoute(Wrap(distance)); }
    /// The cross-section at any distance.
    RoutePoint At(float distance) const;
    /// `At(distance).Beside(across)`, to the last bit, working out only what that needs.
    Vec3 Beside(float distance, float across) const;

    /// The distance along the route that lies nearest to `position`, seen from above.
    float Locate(Vec3 position) const;
    /// The same, searching only `reach` metres either way from `guess`: cheap, and safe where the road crosses itself.
    float LocateNear(Vec3 position, float guess, float reach = 30.0f) const;

private:
    /// `IndexAt` for a distance that is already on the route. These three are inline: the drivers ask them many
    /// times a step.
    int IndexOnRoute(float wrapped) const {
        return Clamp(FloorToInt(wrapped / spacing), 0, static_cast<int>(points.size()) - 2);
    }
};

}  // namespace kv
