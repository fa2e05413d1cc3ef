#pragma once

#include "content/tracks/track_plan.h"

namespace kv {

class Land;
class SceneryBatches;
class Undergrowth;

/// Stands a layout's landmarks, rows and scatter on the land, clear of the road and of each other. Small plants go into
/// the undergrowth, which comes and goes with the camera; the rest goes into the batches. It touches neither the scene
/// nor the graphics.
void AddScenery(const TrackPlan& plan, const Land& land, const MapArea& focus, SceneryBatches& batches,
                Undergrowth& undergrowth);

}  // namespace kv
