#pragma once

#include <vector>

#include "world/route.h"

namespace kv {

/// A way along a road that straightens its bends.
class RacingLine {
public:
    /// The line strays at most `roadUse` (0..1) of the room that a car has either side of the middle.
    RacingLine(const Route& route, float roadUse);

    /// How far from the middle a car can drive with all its wheels on the road (m).
    static float RoomAt(const RoutePoint& point);

    /// To the right of the road's middle (m), at that distance along the route.
    float OffsetAt(float distance) const;
    Vec3 PositionAt(float distance) const { return road.Beside(distance, OffsetAt(distance)); }

private:
    /// Moves each point towards where the line through its neighbours, `stride` points away, bends least.
    void Relax(int stride, float roadUse);
    /// Around a loop, or held at the ends of an open road.
    int Wrap(int index) const;

    const Route& road;
    std::vector<float> offsets;  ///< One for each of the road's points.
};

/// Of the circle through three points, seen from above: 1 / radius, positive when turning right.
float CurvatureThrough(Vec3 before, Vec3 at, Vec3 after);

}  // namespace kv
