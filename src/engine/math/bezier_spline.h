#pragma once

#include <vector>

#include "engine/math/math.h"

namespace kv {

/// Cubic Bézier segments end to end: points 0 to 3, 3 to 6, and so on.
struct BezierSpline {
    std::vector<Vec3> controlPoints;

    /// Points left over after the last whole segment are not used.
    int SegmentCount() const { return controlPoints.empty() ? 0 : (static_cast<int>(controlPoints.size()) - 1) / 3; }
    /// `t` runs from 0 to 1 along the segment.
    Vec3 PointOn(int segment, float t) const;

    /// About `perMetre` points for each metre of the control polygon. The very first control point is left out, and
    /// each segment's end is in.
    std::vector<Vec3> Sample(float perMetre) const;
};

}  // namespace kv
