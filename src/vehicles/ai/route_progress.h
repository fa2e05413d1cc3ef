#pragma once

#include "world/route.h"

namespace kv {

/// Keeps track of where along a route a car is, also where the road crosses itself, and after a respawn.
class RouteProgress {
public:
    RouteProgress(const Route& route, Vec3 position);

    /// Call it whenever the car has moved.
    void Follow(Vec3 position);

    const Route& Road() const { return *road; }
    /// The cross-section that the car is in.
    const RoutePoint& Here() const { return here; }
    float Distance() const { return here.distance; }
    /// To the right of the road's middle (m).
    float Offset() const { return glm::dot(last - here.position, here.right); }
    /// How far another car on the same route is ahead (m); around a loop, the shorter way.
    float GapTo(const RouteProgress& other) const;
    /// The point to head for: the middle of the road, a few car lengths on.
    Vec3 Waypoint() const;

private:
    const Route* road;
    RoutePoint here;
    Vec3 last;
};

}  // namespace kv
