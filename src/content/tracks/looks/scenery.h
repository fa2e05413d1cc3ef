#pragma once

#include "content/tracks/track_plan.h"

namespace kv {

class Land;
class Object;
class SceneryBatches;

/// Stands a layout's landmarks, rows and scatter on the land, clear of the road and of each other. Undergrowth goes
/// under `root`, where it comes and goes with the camera; the rest goes into the batches.
void AddScenery(const TrackPlan& plan, const Land& land, const MapArea& focus, SceneryBatches& batches, Object& root);

}  // namespace kv
