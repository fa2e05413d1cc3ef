/*
 * Provides the geometry that walls and lids are lofted from. `Plan` turns a station into a place
 * on the outline, `CloseOver` extends a path up the wall across the lid, and `Skin` joins such
 * paths into one surface and smooths its normals.
 */
#include "content/cars/coachwork/loft.h"

namespace kv::coachwork {
namespace {

/// A quarter of the plan, from the centre line (`t` 0) to the side (1): x and y are shares of its width and length.
Vec2 Quarter(float square, float t) {
    constexpr float kSideGrip = 0.72f;  // Below 1, the end stays bowed however square its corner is.
    // A cubic Bézier curve that leaves the centre line at a right angle and runs into the side
    // without a kink. The third point's y goes from 0.595 for `square` 0.55 to 0.919 for 1.
    const float rest = 1.0f - t;
    return Vec2(0.0f, 1.0f) * (rest * rest * rest) + Vec2(square, 1.0f) * (3.0f * rest * rest * t) +
           Vec2(1.0f, Lerp(0.55f, 1.0f, InverseLerp(0.55f, 1.0f, square) * kSideGrip + 0.1f)) * (3.0f * rest * t * t) +
           Vec2(1.0f, 0.0f) * (t * t * t);
}

Vec3 NormalOf(const HeightField& lid, float x, float z) {
    constexpr float kStep = 0.04f;
    return glm::normalize(
        Vec3(lid(x - kStep, z) - lid(x + kStep, z), 2.0f * kStep, lid(x, z - kStep) - lid(x, z + kStep)));
}

}  // namespace

Vec2 Plan::At(float station) const {
    const float sideFront = front.z - front.round;
    const float sideRear = rear.z + rear.round;
    if (station <= 1.0f) return Vec2(0.0f, sideFront) + Quarter(front.square, station) * Vec2(1.0f, front.round);
    if (station <= 2.0f) return {1.0f, Lerp(sideFront, sideRear, station - 1.0f)};
    // The rear is the front's curve taken backwards, so stations 2 and 3 stand for `t` 1 and 0.
    return Vec2(0.0f, sideRear) + Quarter(rear.square, kLastStation - station) * Vec2(1.0f, -rear.round);
}

std::vector<float> Steps(float from, float to, int count) {
    std::vector<float> steps;
    // `count` is the number of gaps and must be at least 1. It gives one value more than that.
    for (int i = 0; i <= count; ++i) steps.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
    return steps;
}

std::vector<float> Stations(int endSteps, int sideSteps) {
    std::vector<float> stations{0.0f};
    for (const int count : {endSteps, sideSteps, endSteps}) {
        // Rounding keeps small errors from adding up, and the first step is skipped because it
        // repeats the last station. Stations(4, 2) gives 11 values.
        const std::vector<float> steps = Steps(stations.back(), std::round(stations.back()) + 1.0f, count);
        stations.insert(stations.end(), steps.begin() + 1, steps.end());
    }
    return stations;
}

float Frontness(float station) {
    return SmoothRamp(0.95f, 0.2f, station);
}

float Rearness(float station) {
    return Frontness(kLastStation - station);
}

void CloseOver(Path& wall, Vec3 corner, const HeightField& lid, float run, float spineZ, int lidSteps) {
    constexpr int kEdgeSteps = 4;

    const auto onLid = [&lid](Vec3 point) { return Vec3(point.x, lid(point.x, point.z), point.z); };

    const Vec3 start = wall.back();
    const Vec3 spine(0.0f, corner.y, spineZ);
    // The edge reaches at most halfway to the spine, so a `run` of 0.1 is cut to 0.05 where the
    // spine is 0.1 m away.
    const Vec3 end = onLid(corner + ClampLength((spine - corner) / 2.0f, run));

    for (int step = 1; step <= kEdgeSteps; ++step) {
        const float t = static_cast<float>(step) / kEdgeSteps;
        wall.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
    }
    for (int step = 1; step <= lidSteps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(lidSteps);
        // The steps widen towards the spine: four of them fall at 0.175, 0.4, 0.675 and 1.
        wall.push_back(onLid(Lerp(end, spine, t * (0.6f + 0.4f * t))));
    }
}

Panel Skin(const Net& paths, const HeightField& lid, Vec3 inside) {
    Panel skin;
    skin.AddSurface(paths, Finish::Paint, inside);
    for (Facet& facet : skin.facets) {
        for (auto& [point, normal] : facet.corners) {
            // The exact comparison works because `CloseOver` stores the lid's own heights, so the
            // lid must give the same value for the same place.
            if (normal.y > 0.5f && point.y == lid(point.x, point.z)) normal = NormalOf(lid, point.x, point.z);
        }
    }
    return skin;
}

}  // namespace kv::coachwork
