#pragma once

#include <vector>

#include "content/tracks/track_plan.h"
#include "engine/scene/object.h"

namespace kv {

struct LooseObstacles {
    std::vector<Ref<Object>> cones;
    std::vector<Ref<Object>> barrels;
};

/// Stands gates of cones along a cone course, barrels inside its tight bends and concrete blocks outside them.
LooseObstacles BuildObstacles(const TrackPlan& plan, Object& root);

/// The 3k + 1 control points of a cubic Bézier spline that follows the course from its start line.
std::vector<Vec3> GuidePoints(const TrackPlan& plan);

}  // namespace kv
