#pragma once

#include "content/tracks/track_plan.h"
#include "engine/render/static_batch.h"

namespace kv {

class Object;

/// The road's surface, verges, markings and kerbs, or a cone course's yard and painted lane, merged and sorted into
/// chunks. It touches neither the scene nor the graphics, so it may run on a thread of its own.
StaticBatch PrepareRoadLooks(const TrackPlan& plan, const MapArea& focus);
/// Builds those chunks under `root`.
void BuildRoadLooks(StaticBatch road, Object& root);

}  // namespace kv
