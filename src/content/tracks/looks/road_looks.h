#pragma once

#include "content/tracks/track_plan.h"

namespace kv {

class Object;

/// The road's surface, verges, markings and kerbs, or a cone course's yard and painted lane.
void BuildRoadLooks(const TrackPlan& plan, const MapArea& focus, Object& root);

}  // namespace kv
