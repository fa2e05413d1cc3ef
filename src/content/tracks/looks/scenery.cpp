/*
 * Chooses where the props of a track stand and hands each to the undergrowth or to the scenery
 * batches, by its size. Landmarks, rows and scatters each propose places in their own way, and all
 * end in Stand, which picks the variant, sets it on the land and claims its ground. Rows and
 * scatters test those claims first, so whatever is added earlier keeps its place. Choices are
 * rolled from noise on cells and places, so they repeat from one build to the next.
 */
#include "content/tracks/looks/scenery.h"

#include <map>
#include <unordered_set>

#include "content/tracks/looks/land.h"
#include "content/tracks/looks/scenery_batches.h"
#include "content/tracks/looks/undergrowth.h"
#include "content/tracks/props/props.h"
#include "engine/math/noise.h"

namespace kv {
namespace {

constexpr float kClaimCell = 3.0f;
constexpr float kSmallestClaim = 2.0f;  ///< Narrower props may stand under others.
constexpr float kFullTreeGap = 34.0f;   ///< Farther from the road, a tree is only ever drawn in its simple form.
constexpr float kClumpSize = 85.0f;
constexpr float kSurveyBlock = 64.0f;
constexpr float kOpenShore =
    26.0f;  ///< Nothing tall is sown this near the water, so that it can be seen from the road.
constexpr float kDryHeight = 1.2f;

/// The ground that props have taken.
class Claims {
public:
    // Callers pass less than the prop's full radius, so neighbours may overlap a little: a sown
    // prop of radius 6 claims 21 cells but needs only the middle 9 free.
    bool IsFree(Vec2 place, float radius) const {
        bool free = true;
        ForCells(place, radius, [&](std::int64_t cell) { free = free && !cells.contains(cell); });
        return free;
    }

    void Take(Vec2 place, float radius) {
        if (radius >= kSmallestClaim) ForCells(place, radius, [this](std::int64_t cell) { cells.insert(cell); });
    }

private:
    template <class Visit>
    static void ForCells(Vec2 place, float radius, Visit visit) {
        const glm::ivec2 middle(glm::round(place / kClaimCell));
        const int reach = FloorToInt(radius / kClaimCell);
        for (int z = -reach; z <= reach; ++z) {
            for (int x = -reach; x <= reach; ++x) {
                // The + 1 rounds out the disc: a reach of 1 takes all 9 cells, and a reach of 2
                // takes 21, leaving out the corners. The key puts z above the low 20 bits, so
                // cells stay distinct while x is within half a million cells of the origin.
                if (x * x + z * z <= reach * reach + 1) visit(std::int64_t{middle.y + z} * 0x100000 + middle.x + x);
            }
        }
    }

    std::unordered_set<std::int64_t> cells;
};

class Planter {
public:
    Planter(const TrackPlan& trackPlan, const Land& ground, const MapArea& area, SceneryBatches& sceneryBatches,
            Undergrowth& plants)
        : plan(trackPlan), land(ground), focus(area), batches(sceneryBatches), undergrowth(plants) {}

    void Add(const Landmark& landmark) {
        // Placed as the layout says, with no test of claims, slope or water. The gap of 0 counts
        // it as beside the road, so a roadside prop gets its full form here.
        Stand(PropNamed(landmark.prop), landmark.at, landmark.yaw, landmark.scale, 0.0f);
    }

    void Add(const PropRow& row) {
        const float last = std::min(plan.startDistance + row.to, plan.route.Length());
        for (float distance = plan.startDistance + row.from; distance <= last; distance += row.every) {
            AddBesideRoad(row, distance, Sign(row.offset));
            if (row.bothSides) AddBesideRoad(row, distance, -Sign(row.offset));
            // A row with no spacing stands for a single place; without this the loop would never
            // advance.
            if (row.every <= 0.0f) break;
        }
    }

    /// Surveys the map in blocks, since most of it lies outside the band.
    void Add(const PropScatter& scatter, int seed) {
        const Prop& prop = PropNamed(scatter.prop);
        const glm::ivec2 block(glm::ceil(kSurveyBlock / scatter.cell));
        // Half a block's diagonal, so that a test at the middle allows for the corners. Cells of
        // 10 m make blocks of 7 by 7, with a reach of about 49.5 m.
        const float blockReach = glm::length(Vec2(block) * scatter.cell) / 2.0f;
        const MapArea area = plan.bounds.Grown(scatter.band.y + kSurveyBlock);
        const glm::ivec2 first(glm::floor(area.low / scatter.cell));
        const glm::ivec2 last(glm::ceil(area.high / scatter.cell));
        for (int z = first.y; z < last.y; z += block.y) {
            for (int x = first.x; x < last.x; x += block.x) {
                const Vec2 middle = (Vec2(x, z) + Vec2(block) / 2.0f) * scatter.cell;
                if (!IsWanted(prop, middle, blockReach)) continue;
                if (land.Shape().BearingOf(middle).gap > scatter.band.y + blockReach) continue;
                for (int i = 0; i < block.x * block.y; ++i)
                    Sow(prop, scatter, {x + i % block.x, z + i / block.x}, seed);
            }
        }
    }

private:
    const Prop& PropNamed(const std::string& name) {
        // Each prop is made once per name. Map entries do not move when others are added, so the
        // references handed out stay good.
        auto found = props.find(name);
        if (found == props.end()) found = props.emplace(name, MakeProp(name, plan.palette)).first;
        return found->second;
    }

    // Landmark-sized props are kept even outside the focus. `slack` widens the focus for a test
    // that covers a whole block.
    bool IsWanted(const Prop& prop, Vec2 place, float slack = 0.0f) const {
        return prop.kind->size == PropSize::Landmark || focus.DistanceTo(place) <= slack;
    }

    bool IsAfloat(Vec2 place) const {
        return !plan.layout.water.empty() && land.HeightAt(place) < plan.layout.waterLevel + kDryHeight;
    }

    void AddBesideRoad(const PropRow& row, float distance, float side) {
        constexpr float kSlack = 0.3f;
        const Prop& prop = PropNamed(row.prop);
        const RoutePoint point = plan.route.At(distance);
        if (plan.roadsides[plan.route.IndexAt(distance)].Barrier(side) == BarrierKind::Rock) return;

        const float offset = std::abs(row.offset) + row.jitter * Noise::Cell(FloorToInt(distance), FloorToInt(side));
        const Vec2 place = OnMap(point.Beside(side * (point.Corridor() + offset)));
        const float radius = prop.kind->radius * row.scale;
        const float gap = land.Shape().BearingOf(place).gap;
        // The gap is measured again from the finished place, since another stretch of the road may
        // pass closer than the one the row follows. With an offset of 5 and a radius of 2, it must
        // be at least 1.7 m.
        if (gap < std::min(offset, radius) - kSlack || IsAfloat(place) != prop.kind->floats) return;
        if (!claims.IsFree(place, radius / 2.0f)) return;
        const Vec3 toRoad = point.right * -side;
        Stand(prop, place, std::atan2(toRoad.x, toRoad.z) * kRadToDeg + row.yaw, row.scale, gap);
    }

    void Sow(const Prop& prop, const PropScatter& scatter, glm::ivec2 cell, int seed) {
        const auto roll = [&](int which) { return Noise::Cell(cell.x, cell.y, seed * 8 + which); };
        const Vec2 inCell = scatter.aligned ? Vec2(0.5f) : Vec2(roll(0), roll(1));
        const Vec2 place = (Vec2(cell) + inCell) * scatter.cell;
        const float clump = SmoothRamp(0.3f, 0.7f, Noise::Perlin(place / kClumpSize, seed));
        // Low noise makes thickets and high noise clearings. With a cover of 0.5, a clump of 0
        // passes every roll, 0.5 passes about half and 1 passes none. This comes before the
        // bearing, which visits every anchor.
        if (Lerp(clump, roll(2), 0.4f) > scatter.cover || !IsWanted(prop, place)) return;

        const float scale = Lerp(scatter.scale.x, scatter.scale.y, roll(3));
        const float radius = prop.kind->radius * scale;
        const float gap = land.Shape().BearingOf(place).gap;
        if (gap < scatter.band.x + radius || gap > scatter.band.y || !claims.IsFree(place, radius * 0.8f)) return;
        const float shoreGap = radius + (prop.kind->size == PropSize::Plant ? 0.0f : kOpenShore);
        // A floating prop needs its whole radius on the water, and where there is none `Inland` is
        // infinite, so it is never sown.
        if (prop.kind->floats ? land.Shape().Inland(place) > -radius : !IsFirm(place, shoreGap, scatter.maxSlope))
            return;
        Stand(prop, place, scatter.aligned ? 90.0f * static_cast<float>(roll(4) < 0.5f ? 0 : 2) : 360.0f * roll(4),
              scale, gap);
    }

    bool IsFirm(Vec2 place, float shoreGap, float maxSlope) const {
        return !IsAfloat(place) && land.SlopeAt(place) <= maxSlope && land.Shape().Inland(place) > shoreGap;
    }

    void Stand(const Prop& prop, Vec2 place, float yaw, float scale, float gap) {
        if (!IsWanted(prop, place)) return;
        const auto roll = [place](int which) { return Noise::Cell(FloorToInt(place.x), FloorToInt(place.y), which); };
        // Needs at least one variant. The roll depends on the whole metre of the place, so the
        // same spot gets the same variant.
        const PropVariant& variant = prop.variants[FloorToInt(roll(0) * 997.0f) % prop.variants.size()];
        const float height = prop.kind->floats ? plan.layout.waterLevel : land.HeightAt(place);
        const Mat4 placement = TransformMatrix(AtHeight(place, height), Euler(0.0f, yaw, 0.0f), Vec3(scale));
        const Color tint = kWhite.Scaled(0.88f + 0.12f * roll(1));
        // Claimed only once the prop is known to be wanted, so props left out beyond the focus
        // block nothing.
        claims.Take(place, prop.kind->radius * scale);

        switch (prop.kind->size) {
            case PropSize::Plant: return undergrowth.Add(*variant.full, placement, tint);
            case PropSize::Building: return batches.Add(*variant.full, Sight::Building, placement, tint);
            case PropSize::Landmark: return batches.Add(*variant.full, Sight::Skyline, placement, tint);
            case PropSize::Roadside:
                // Nearer the road the prop goes into two batches, full and simple, each with the
                // next simpler form to fall back on.
                if (gap > kFullTreeGap)
                    return batches.Add(*variant.simple, Sight::Woods, placement, tint, variant.distant.get());
                batches.Add(*variant.full, Sight::Close, placement, tint, variant.simple.get());
                return batches.Add(*variant.simple, Sight::Stand, placement, tint, variant.distant.get());
        }
    }

    const TrackPlan& plan;
    const Land& land;
    MapArea focus;
    SceneryBatches& batches;
    Undergrowth& undergrowth;
    std::map<std::string, Prop> props;
    Claims claims;
};

}  // namespace

void AddScenery(const TrackPlan& plan, const Land& land, const MapArea& focus, SceneryBatches& batches,
                Undergrowth& undergrowth) {
    Planter planter(plan, land, focus, batches, undergrowth);
    for (const Landmark& landmark : plan.layout.landmarks) planter.Add(landmark);
    for (const PropRow& row : plan.layout.rows) planter.Add(row);
    for (const PropRow& row : plan.scene->rows) planter.Add(row);
    // Each scatter has its own seed, and Sow multiplies it by 8 to keep its rolls 0 to 4 apart
    // from the next scatter's.
    int seed = plan.layout.seed * 100;
    for (const PropScatter& scatter : plan.scatter) planter.Add(scatter, ++seed);
}

}  // namespace kv
