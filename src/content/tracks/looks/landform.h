#pragma once

#include <vector>

#include "content/tracks/track_plan.h"

namespace kv {

/// The lie of the land around a layout: level with the road beside it, and ever wilder away from it.
class Landform {
public:
    /// How a place relates to the road.
    struct Bearing {
        float gap = 0.0f;         ///< Beyond the nearest barrier (m); negative between the barriers.
        float roadHeight = 0.0f;  ///< Of the nearest point of the road (m).
        float along = 0.0f;       ///< Of the nearest point of the road, from the start of the route (m).
        float baseHeight = 0.0f;  ///< A smooth blend of the whole road's heights (m).
        float bank = 0.0f;        ///< -1 on the valley side of a leaning road .. +1 on its uphill side.
    };

    explicit Landform(const TrackPlan& trackPlan);

    Bearing BearingOf(Vec2 place) const;
    float HeightAt(Vec2 place, const Bearing& bearing) const;
    /// From the water's edge (m): negative on the water, and infinite where the layout has none.
    float Inland(Vec2 place) const;

private:
    /// One of a few points that stand for the road from afar.
    struct Anchor {
        Vec2 place;
        Vec2 uphill;  ///< Across the road, as long as it leans.
        float height = 0.0f;
        float distance = 0.0f;
    };

    float Relief(Vec2 place, float inland, const Bearing& bearing) const;
    float Mountains(Vec2 place) const;
    float SinkIntoWater(Vec2 place, float inland, float height) const;

    const TrackPlan& plan;
    const LandformData& shape;
    std::vector<Anchor> anchors;
};

}  // namespace kv
