#pragma once

#include "content/tracks/track_plan.h"

namespace kv {

class Object;

/// Builds under `root` all that a car can touch: road, verges, barriers, checkpoints, and off-road and hard zones.
/// The land beyond the barriers is never reached, and has no collider.
void BuildTrackSolids(const TrackPlan& plan, Object& root);

}  // namespace kv
