/*
 * Finds a smooth path within a road's width by repeatedly shifting sideways offsets, one per route
 * point, and interpolates between them on request. The route is held by reference and must outlive
 * the line.
 */
#include "vehicles/ai/racing_line.h"

#include "engine/base/containers.h"
#include "vehicles/ai/car_motion.h"

namespace kv {
namespace {

constexpr float kEdgeGap = 1.8f;         ///< Half a car's width, and some to spare (m).
constexpr float kLongestStride = 24.0f;  ///< m.
constexpr int kPassesPerStride = 30;

}  // namespace

RacingLine::RacingLine(const Route& route, float roadUse) : road(route), offsets(route.points.size(), 0.0f) {
    // Coarse to fine: the long strides find the shape, and the short ones smooth it.
    for (int stride = CeilToInt(kLongestStride / road.spacing); stride >= 1; stride /= 2) {
        for (int pass = 0; pass < kPassesPerStride; ++pass) Relax(stride, roadUse);
    }
}

float RacingLine::RoomAt(const RoutePoint& point) {
    return std::max(point.halfWidth - kEdgeGap, 0.0f);
}

float RacingLine::OffsetAt(float distance) const {
    const int index = road.IndexAt(distance);
    const float share = (road.Wrap(distance) - road.points[index].distance) / road.spacing;
    return Lerp(offsets[index], offsets[Wrap(index + 1)], share);
}

int RacingLine::Wrap(int index) const {
    const int last = Count(offsets) - 1;
    // A loop's last point stands for its first: with 101 points, index 100 gives 0 and -1 gives
    // 99. Two strides must not exceed the last index, or the result turns negative.
    return road.loop ? (index + last) % last : Clamp(index, 0, last);
}

void RacingLine::Relax(int stride, float roadUse) {
    const auto at = [this](int index) { return road.points[Wrap(index)].Beside(offsets[Wrap(index)]); };
    // On an open road the ends stay put, so all four neighbours exist.
    const int held = road.loop ? 0 : 2 * stride;
    for (int i = held; i < Count(offsets) - 1 - held; ++i) {
        // These weights leave a straight or evenly bending line unchanged. Points are moved in
        // place, so later ones already see the earlier moves.
        const Vec3 smoothest =
            (4.0f * (at(i - stride) + at(i + stride)) - at(i - 2 * stride) - at(i + 2 * stride)) / 6.0f;
        const RoutePoint& point = road.points[i];
        const float room = RoomAt(point) * roadUse;
        offsets[i] = Clamp(glm::dot(smoothest - point.position, point.right), -room, room);
    }
}

float CurvatureThrough(Vec3 before, Vec3 at, Vec3 after) {
    // By the law of sines, a right-angle turn across a span of 20 m gives 2 / 20, a radius of 10
    // m. Coinciding ends count as straight.
    const float span = glm::distance(before, after);
    return span > 0.0f ? 2.0f * std::sin(TurnBetween(at - before, after - at)) / span : 0.0f;
}

}  // namespace kv
