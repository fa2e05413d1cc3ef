#pragma once

#include "content/tracks/looks/land.h"
#include "content/tracks/track_plan.h"
#include "engine/render/environment.h"

namespace kv {

class Object;

Environment EnvironmentOf(const LightData& light);

/// Builds under `root` all of a layout that is only seen: land, water, road, barriers, signs and scenery.
/// With a `focus`, only that part is built in full, and the rest as a coarse backdrop.
void BuildTrackLooks(const TrackPlan& plan, Object& root, const MapArea& focus = MapArea::Everywhere());
/// The same, on land shaped beforehand for that focus.
void BuildTrackLooks(const Land& land, Object& root, const MapArea& focus);
/// The same, with the land's facets made beforehand too.
void BuildTrackLooks(const Land& land, Land::Facets facets, Object& root, const MapArea& focus);

}  // namespace kv
