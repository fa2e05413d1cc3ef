/*
 * Progress exists only once `OnStart` has found a course; without it the physics step does nothing
 * and the waypoint is a point just ahead of the car.
 */
#include "vehicles/ai/waypoint_navigator.h"

#include "engine/scene/scenes.h"
#include "world/track_course.h"

namespace kv {

Vec3 WaypointNavigator::CurrentWaypoint() const {
    return progress ? progress->Waypoint() : Owner().Position() + Owner().Forward();
}

void WaypointNavigator::OnStart() {
    if (const TrackCourse* course = Scenes::Find<TrackCourse>()) progress.emplace(course->route, Owner().Position());
}

void WaypointNavigator::OnPhysicsStep() {
    if (progress) progress->Follow(Owner().Position());
}

}  // namespace kv
