/*
 * Evaluates segments as weighted sums of their four control points, and samples each with steps in
 * proportion to its control polygon.
 */
#include "engine/math/bezier_spline.h"

namespace kv {

Vec3 BezierSpline::PointOn(int segment, float t) const {
    const Vec3* p = &controlPoints[3 * segment];
    const float rest = 1.0f - t;
    return rest * rest * rest * p[0] + 3.0f * rest * t * (rest * p[1] + t * p[2]) + t * t * t * p[3];
}

std::vector<Vec3> BezierSpline::Sample(float perMetre) const {
    std::vector<Vec3> samples;
    for (int segment = 0; segment < SegmentCount(); ++segment) {
        const Vec3* p = &controlPoints[3 * segment];
        const float polygon = glm::distance(p[0], p[1]) + glm::distance(p[1], p[2]) + glm::distance(p[2], p[3]);
        // A curve is never longer than its polygon, so the spacing averages at most 1 / perMetre.
        // A segment of no length still yields one point.
        const int count = std::max(CeilToInt(polygon * perMetre), 1);
        for (int i = 1; i <= count; ++i) {
            samples.push_back(PointOn(segment, static_cast<float>(i) / static_cast<float>(count)));
        }
    }
    return samples;
}

}  // namespace kv
