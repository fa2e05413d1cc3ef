/*
 * Works out the height of the land at a place: level beside the road, then banks, hills and
 * mountains farther off, sinking where there is water. BearingOf comes first and its result goes
 * into HeightAt, which adds Relief to a base height and passes the sum through SinkIntoWater. The
 * anchors, a thinned copy of the route, serve BearingOf alone. Noise is seeded by the layout, so a
 * plan gives the same land each time.
 */
#include "content/tracks/looks/landform.h"

#include "engine/base/containers.h"
#include "engine/math/noise.h"

namespace kv {
namespace {

constexpr int kPointsPerAnchor = 9;
constexpr float kAnchorSoftening = 400.0f;  ///< m²; keeps the blend smooth right at an anchor.

/// The land stays under the road this far beyond the barriers: more than one of the terrain's finest cells, so
/// that no triangle cuts through the verge.
constexpr float kShoulder = 9.0f;
constexpr float kShoulderBlend = 30.0f;
// Must stay less than the 0.8 m that the road's verge drops by 4 m beyond the barrier, or the
// verge's outer rim would hang above the land.
constexpr float kBelowRoad = 0.35f;
constexpr float kBelowLevelRoad = 0.12f;

constexpr float kBankWidth = 60.0f;
constexpr float kValleyShare = 0.6f;  ///< The land falls less than it climbs.
constexpr float kHillSize = 190.0f;
constexpr float kMountainSize = 760.0f;
constexpr float kFoothills = 110.0f;
constexpr float kPeaks = 1150.0f;

constexpr float kDryHeight = 1.6f;
constexpr float kShoreDepth = 3.0f;
constexpr float kShoreWobble = 22.0f;
constexpr float kDockDepth = 300.0f;  ///< So deep that the slope down to it is a wall.

}  // namespace

Landform::Landform(const TrackPlan& trackPlan) : plan(trackPlan), shape(plan.scene->landform) {
    for (int i = 0; i < Count(plan.route.points); i += kPointsPerAnchor) {
        const RoutePoint& point = plan.route.points[i];
        anchors.push_back(
            {OnMap(point.position), OnMap(point.right) * plan.roadsides[i].lean, point.position.y, point.distance});
    }
}

Landform::Bearing Landform::BearingOf(Vec2 place) const {
    // A cone course is level around its yard, not its route. Inside, the distance is 0 and the
    // 0.01 makes the gap negative; the heights stay 0.
    if (plan.IsConeCourse()) return {.gap = plan.Yard().DistanceTo(place) - 0.01f};

    Bearing bearing;
    const Anchor* nearest = &anchors.front();
    float heaviest = 0.0f;
    float total = 0.0f;
    for (const Anchor& anchor : anchors) {
        const float x = place.x - anchor.place.x;
        const float z = place.y - anchor.place.y;
        const float squared = x * x + z * z + kAnchorSoftening;
        const float weight = 1.0f / (squared * squared);
        bearing.baseHeight += weight * anchor.height;
        // The softening in the divisor lets this fade to 0 at the anchor rather than divide by 0.
        // Straight uphill of a lean of 1 it is 0.71 at 20 m and 0.98 at 100 m.
        bearing.bank += weight * (x * anchor.uphill.x + z * anchor.uphill.y) / std::sqrt(squared);
        total += weight;
        if (weight > heaviest) {
            nearest = &anchor;
            heaviest = weight;
        }
    }
    bearing.baseHeight /= total;
    bearing.bank /= total;

    // One anchor step around the nearest anchor takes in the route points skipped between anchors,
    // and those after the last.
    const float reach = plan.route.spacing * kPointsPerAnchor;
    const RoutePoint road = plan.route.At(plan.route.LocateNear(AtHeight(place, 0.0f), nearest->distance, reach));
    bearing.gap = glm::distance(place, OnMap(road.position)) - road.Corridor();
    bearing.roadHeight = road.position.y;
    bearing.along = road.distance;
    return bearing;
}

float Landform::HeightAt(Vec2 place, const Bearing& bearing) const {
    const float shoulder = bearing.roadHeight - (shape.plain > 0.0f ? kBelowLevelRoad : kBelowRoad);
    const float base = Lerp(shoulder, bearing.baseHeight - kBelowLevelRoad,
                            SmoothRamp(kShoulder, kShoulder + kShoulderBlend, bearing.gap));
    // Returns before relief and water are applied, so a road that crosses water keeps its ground
    // beneath it.
    if (bearing.gap < kShoulder / 2.0f) return shoulder;
    const float inland = Inland(place);
    return SinkIntoWater(place, inland, base + Relief(place, inland, bearing));
}

float Landform::Relief(Vec2 place, float inland, const Bearing& bearing) const {
    const float gap = bearing.gap - kShoulder - shape.plain;
    // Steepest at the foot: 30 m out, the bank has 1 - 0.5² = 0.75 of its full height.
    const float climb = 1.0f - Square(1.0f - InverseLerp(0.0f, kBankWidth, gap));
    const float bank = shape.banks * bearing.bank * climb * (bearing.bank < 0.0f ? kValleyShare : 1.0f);
    const float swell = (Noise::Fractal(place / kHillSize, 3, plan.layout.seed) - 0.42f) * 3.0f;
    const float hills = shape.hills * swell * SmoothRamp(0.0f, kFoothills, gap);
    const float wildness = SmoothRamp(kFoothills, kPeaks, gap) * SmoothRamp(0.0f, 2.0f * kFoothills, inland);
    return bank + hills + (wildness > 0.0f ? shape.mountains * Mountains(place) * wildness : 0.0f);
}

/// About 0..1.
float Landform::Mountains(Vec2 place) const {
    float ridges = 0.0f;
    float share = 0.62f;
    for (int octave = 0; octave < 4; ++octave, share *= 0.45f) {
        const Vec2 point = place / kMountainSize * static_cast<float>(1 << octave);
        // Ridges run where the noise is 0.5, which gives 1; at 0.7 the term is down to (1 - 0.6)²
        // = 0.16.
        ridges += share * Square(1.0f - std::abs(Noise::Perlin(point, plan.layout.seed + octave) - 0.5f) * 3.0f);
    }
    const float table = Noise::Fractal(place / kMountainSize, 2, plan.layout.seed);
    const float mesas = 0.2f * SmoothRamp(0.44f, 0.54f, table) + 0.7f * SmoothRamp(0.53f, 0.55f, table);
    return Lerp(ridges, mesas, shape.terraces);
}

float Landform::SinkIntoWater(Vec2 place, float inland, float height) const {
    if (plan.layout.water.empty()) return height;
    const float level = plan.layout.waterLevel;
    if (shape.shoreWidth == 0.0f) return inland < -0.5f ? level - kDockDepth : std::max(height, level + 1.0f);

    const float wobbled = inland + (Noise::Perlin(place / 45.0f, plan.layout.seed) - 0.5f) * kShoreWobble;
    const float dry = std::max(height, level + kDryHeight);
    // With a shore width of 20, the land climbs from 3 m under water at 20 m out to dry land at 10
    // m inland, measured from the wobbled edge.
    return Lerp(level - kShoreDepth, dry, SmoothRamp(-shape.shoreWidth, shape.shoreWidth / 2.0f, wobbled));
}

float Landform::Inland(Vec2 place) const {
    const std::vector<Vec2>& outline = plan.layout.water;
    // Stays infinite for an empty outline, so that without water every place counts as far inland.
    float nearest = kInfinity;
    bool afloat = false;
    for (int i = 0, before = Count(outline) - 1; i < Count(outline); before = i++) {
        const float edgeX = outline[i].x - outline[before].x;
        const float edgeZ = outline[i].y - outline[before].y;
        const float x = place.x - outline[before].x;
        const float z = place.y - outline[before].y;
        const float along = Clamp01((x * edgeX + z * edgeZ) / (edgeX * edgeX + edgeZ * edgeZ));
        nearest = std::min(nearest, Square(x - edgeX * along) + Square(z - edgeZ * along));
        const bool straddles = (outline[before].y > place.y) != (outline[i].y > place.y);
        // Even-odd rule: each edge crossed on one side of the place flips the answer, whichever
        // way the outline winds. A straddling edge has an `edgeZ` other than 0.
        if (straddles && x < edgeX * z / edgeZ) afloat = !afloat;
    }
    return afloat ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace kv
