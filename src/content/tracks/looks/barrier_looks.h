#pragma once

#include "content/tracks/track_plan.h"

namespace kv {

class SceneryBatches;

/// Guard rails, rock faces, walls and fences, where the barriers' colliders are.
void AddBarrierLooks(const TrackPlan& plan, const MapArea& focus, SceneryBatches& batches);

}  // namespace kv
