/*
 * Computes the surface of a car body from its design. A point on the side is addressed by a
 * station, running round the plan from nose to tail, and a level from 0 at the floor to 1 at the
 * top of the wall. Wall combines the plan, the inset curves, the floor, the height and the
 * swelling round the wheels into a point. MakeSkin samples Wall at a series of stations, closes
 * each path over the top and passes the paths on as a skin.
 */
#include "content/cars/coachwork/shell.h"

namespace kv::coachwork {
namespace {

/// The levels of the skin's rows. The doubled ones are creases: the bumper's ledge and the shoulder.
constexpr std::array kLevels{0.0f, 0.06f, 0.16f, 0.3f, 0.46f, 0.46f, 0.5f, 0.5f, 0.66f, 0.8f, 0.8f, 0.91f, 1.0f};

constexpr float kWingOverArch = 0.085f;  ///< m of body over the top of a wheel arch.

constexpr float kTailTuck = 0.06f;  ///< m.

/// `std::max` without its corner.
float SoftMax(float a, float b, float softness) {
    // The result is always above the larger value, by half of `softness` where the two are equal
    // and by less as they move apart.
    return (a + b + std::sqrt(Square(a - b) + Square(softness))) / 2.0f;
}

Curve Spine(const CarDesign& design) {
    const float cowl = design.flank.cowl;
    // `along` is the share of the way from cowl to nose, `fall` the share of the drop in height.
    // The hood falls gently at first, 24 percent by 45 percent of its length, and steeply at the
    // end.
    const auto onHood = [&](float along, float fall) {
        return Vec2(Lerp(design.CowlZ(), design.NoseZ(), along), Lerp(cowl, design.nose.height, fall));
    };
    Curve spine = Curve::Linear({{design.TailZ(), design.tail.height},
                                 {-design.AxleZ(), design.flank.deck},
                                 onHood(0.0f, 0.0f),
                                 onHood(0.45f, 0.24f),
                                 onHood(0.78f, 0.6f),
                                 onHood(1.0f, 1.0f)});
    spine.Smooth();
    return spine;
}

}  // namespace

Shell::Shell(const CarDesign& car)
    : design(car),
      plan{{car.NoseZ(), car.nose.round, car.nose.square}, {car.TailZ(), car.tail.round, car.tail.square}},
      spine(Spine(car)) {
    const float scallop = car.flank.scallop;
    const float shoulder = car.flank.shoulder;
    const float nose = car.nose.lean;
    const float tail = car.tail.lean;
    // The insets are in metres over the level, and positive values draw the body in. The side is
    // hollowed most at level 0.3 and bulges slightly beyond its plan width at 0.8.
    sideInset = Curve::Linear({{0.0f, 0.045f},
                               {0.06f, 0.018f},
                               {0.16f, 0.012f + scallop * 0.6f},
                               {0.3f, 0.012f + scallop},
                               {0.66f, 0.004f},
                               {0.8f, -0.005f},
                               {0.91f, shoulder * 0.48f},
                               {1.0f, shoulder}});
    noseInset = Curve::Linear({{0.0f, 0.035f},
                               {0.06f, 0.012f},
                               {0.16f, 0.02f},
                               {0.3f, 0.01f},
                               {0.46f, 0.0f},
                               {0.5f, 0.0f},
                               {0.66f, nose * 0.18f},
                               {0.8f, nose * 0.48f},
                               {1.0f, nose}});
    // The step from 0 to 0.032 between levels 0.46 and 0.5 forms the ledge at the back, and
    // everything above keeps that setback with the lean added on top.
    tailInset = Curve::Linear({{0.0f, 0.1f},
                               {0.06f, 0.06f},
                               {0.16f, 0.03f},
                               {0.3f, 0.005f},
                               {0.46f, 0.0f},
                               {0.5f, 0.032f},
                               {0.8f, 0.032f + tail * 0.45f},
                               {1.0f, 0.032f + tail}});
}

float Shell::Height(float x, float z) const {
    const float across = std::abs(x) / design.HalfWidth();
    // The roofline drops by the full crown at the edge of the body and by a quarter of it halfway
    // out.
    const float plain = spine.Evaluate(z) - design.flank.crown * Square(across);
    // Over a wheel the body rises as far as it must to cover the arch.
    const float fromAxle = Square(std::abs(z) - design.AxleZ());
    // Highest right above the axle and falling with the square of the distance: half a metre away
    // it is 0.065 lower. Both axles are handled at once through the absolute value of z.
    const float cover = design.wheel.radius + design.ArchRadius() + kWingOverArch - 0.26f * fromAxle;
    // If the arch needs 0.1 more than the plain height, the soft maximum gives about 0.104. Where
    // no rise is needed it fades towards zero without a visible kink.
    const float hump = SoftMax(cover - plain, 0.0f, 0.04f) + design.flank.wings * std::exp(-1.6f * fromAxle);
    // The hump comes in only towards the sides, so the middle of the body keeps the line of the
    // spine.
    return plain + hump * SmoothRamp(0.25f, 0.82f, across);
}

float Shell::Floor(float z) const {
    // The nose lift starts half an arch radius ahead of the front axle, the tail lift 0.3 ahead of
    // the rear one.
    const float pastArch = design.AxleZ() + design.ArchRadius() * 0.5f;
    return design.size.clearance + design.nose.lift * InverseLerp(pastArch, design.NoseZ(), z) +
           design.tail.lift * SmoothRamp(-design.AxleZ() + 0.3f, design.TailZ(), z);
}

float Shell::HalfWidth(float z) const {
    const float endTaper = z > 0.0f ? 0.035f : 0.06f;
    constexpr float kArchLip = 0.012f;
    const float along = std::abs(z) / design.AxleZ();
    // The flare is taken off here and given back by Swelling round the wheels, so the body reaches
    // its design width, less the lip, only at the arches. The waist is deepest midway between the
    // axles.
    return design.HalfWidth() - kArchLip - design.flank.flare - design.flank.waist * SmoothRamp(0.95f, 0.0f, along) -
           endTaper * Square(std::max(0.0f, std::abs(z) - design.AxleZ()));
}

float Shell::Swelling(float y, float z) const {
    constexpr float kSpread = 0.34f;
    // Below the hub the height does not count, so the flare runs straight down to the floor
    // instead of closing into a circle.
    const Vec2 fromHub(std::abs(z) - design.AxleZ(), std::max(0.0f, y - design.wheel.radius));
    return design.flank.flare *
           SmoothRamp(design.ArchRadius() + kSpread, design.ArchRadius() - 0.04f, glm::length(fromHub));
}

float Shell::EdgeRadius(float station) const {
    return Lerp(Lerp(design.flank.edge, design.nose.edge, Frontness(station)), design.tail.edge, Rearness(station));
}

Vec3 Shell::Wall(float station, float level) const {
    const Vec2 place = plan.At(station);
    // The nose and tail insets act only within the rounded ends of the plan, and reach full
    // strength at the very front and rear.
    const float noseShare = InverseLerp(plan.front.z - plan.front.round, plan.front.z, place.y);
    const float tailShare = InverseLerp(plan.rear.z + plan.rear.round, plan.rear.z, place.y);
    // Low behind the rear wheels the body draws in, so that the tyres show from behind.
    const float tuck = kTailTuck * SmoothRamp(-design.AxleZ() - design.ArchRadius() * 0.3f,
                                              -design.AxleZ() - design.ArchRadius() * 1.6f, place.y);
    const auto inPlan = [&](float at) {
        const float z = place.y - noseShare * noseInset.Evaluate(at) + tailShare * tailInset.Evaluate(at);
        // `place.x` is a share of the half width. Where it is 0 the point stays on the centre line
        // whatever the insets are, as a half that gets mirrored needs.
        return Vec2(place.x * (HalfWidth(place.y) - sideInset.Evaluate(at) - tuck * SmoothRamp(0.46f, -0.1f, at)), z);
    };
    const Vec2 top = inPlan(1.0f);
    const Vec2 point = inPlan(level);
    // The height is read where the top of the wall really ends up, after its insets, and the wall
    // stops one edge radius short to leave room for the rounding. Swelling needs y, so it is added
    // last.
    const float y = Lerp(Floor(place.y), Height(top.x, top.y) - EdgeRadius(station), level);
    return {point.x + place.x * Swelling(y, point.y), y, point.y};
}

Vec3 Shell::Outwards(float station) const {
    constexpr float kStep = 0.01f;
    // At the two ends the direction is given outright, since the difference below would reach past
    // the range of stations.
    if (station <= 0.0f) return kForward;
    if (station >= kLastStation) return -kForward;
    // The plan's x is a share while its z is a length, so x is scaled up before the direction is
    // taken. Stations run from nose to tail, so along the flank z falls and the result points to
    // positive x. Insets and lean are ignored.
    const Vec2 along = (plan.At(station + kStep) - plan.At(station - kStep)) * Vec2(design.HalfWidth(), 1.0f);
    return Normalized(Vec3(-along.y, 0.0f, along.x));
}

// The inverse of the plan along the flank, between stations 1 and 2: a z midway between their ends
// gives 1.5.
float Shell::StationAt(float z) const {
    return 1.0f + InverseLerp(plan.At(1.0f).y, plan.At(2.0f).y, z);
}

Panel Shell::MakeSkin() const {
    constexpr int kLidSteps = 5;
    constexpr float kSpineInset = 0.85f;
    constexpr float kEdgeRun = 1.5f;
    const HeightField lid = [this](float x, float z) { return Height(x, z); };
    Net paths;
    for (const float station : Stations(9, 22)) {
        Path& path = paths.emplace_back();
        for (const float level : kLevels) path.push_back(Wall(station, level));
        // Station 1 aims at a point 0.85 behind the nose on the centre line, station 2 at one 0.85
        // ahead of the tail.
        const float spineZ = Lerp(design.NoseZ() - kSpineInset, design.TailZ() + kSpineInset, station - 1.0f);
        const Vec3 climb = path.back() - path[path.size() - 2];
        // The last stretch of wall is carried on until it has risen by the edge radius that Wall
        // left out. With a climb of 0.05 and a radius of 0.03 it is extended by 0.6 of its length.
        // The height is then taken from the lid, so that the corner lies on it.
        const Vec3 corner = path.back() + climb * (EdgeRadius(station) / climb.y);
        CloseOver(path, {corner.x, Height(corner.x, corner.z), corner.z}, lid, EdgeRadius(station) * kEdgeRun, spineZ,
                  kLidSteps);
    }
    return Skin(paths, lid, {0.0f, design.wheel.radius, 0.0f});
}

}  // namespace kv::coachwork
