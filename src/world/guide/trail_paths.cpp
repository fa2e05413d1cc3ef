/*
 * Prepares routes for guides: one component stores the spline's sampled points, the other rebuilds
 * a trail from the positions of listed objects.
 */
#include "world/guide/trail_paths.h"

#include "engine/render/trail.h"
#include "world/guide/trajectory_spline.h"

namespace kv {

void WaypointsPath::AwakeMe() {
    points = spline.Sample(TrajectorySpline::kTriggersPerMetre);
}

void GeneratePath::OnStart() {
    auto& trail = Owner().Get<Trail>();
    trail.Clear();
    for (const Ref<Object>& point : pointList) trail.AddKnot(point->Position());
    trail.Reparametrize();
}

}  // namespace kv
