#pragma once

#include "content/tracks/track_plan.h"

namespace kv {

class SceneryBatches;

/// The start gantry, the finish arch, and chevron boards around the outside of every real bend.
void AddTrackSigns(const TrackPlan& plan, SceneryBatches& batches);

}  // namespace kv
