#pragma once

#include "content/tracks/looks/land.h"
#include "content/tracks/looks/scenery_batches.h"
#include "content/tracks/looks/undergrowth.h"
#include "content/tracks/track_plan.h"
#include "engine/render/environment.h"

namespace kv {

class Object;

Environment EnvironmentOf(const LightData& light);

/// What a layout's looks are built from: the land's facets, the road, and the scenery, each merged and sorted into
/// chunks. That is most of the work of building them, and none of it touches an object, the graphics or the game's
/// luck, so that it may be done beforehand on a thread of its own.
struct PreparedLooks {
    Land::Facets facets;
    StaticBatch road;
    SceneryBatches scenery;
    Undergrowth undergrowth;
};
/// For land shaped for that focus, which must outlive what is built from it.
PreparedLooks PrepareTrackLooks(const Land& land, const MapArea& focus);

/// Builds under `root` all of a layout that is only seen: land, water, road, barriers, signs and scenery.
/// With a `focus`, only that part is built in full, and the rest as a coarse backdrop.
void BuildTrackLooks(const TrackPlan& plan, Object& root, const MapArea& focus = MapArea::Everywhere());
/// The same, on land shaped beforehand for that focus.
void BuildTrackLooks(const Land& land, Object& root, const MapArea& focus);
/// The same, from what was prepared beforehand on that land.
void BuildTrackLooks(const Land& land, PreparedLooks looks, Object& root);

}  // namespace kv
