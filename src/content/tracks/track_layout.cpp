/*
 * Enabling a layout opens it: its solids are built once, then the scene's shared sun and course
 * take on its values. Its looks wait for the first drawn frame.
 */
#include "content/tracks/track_layout.h"

#include <utility>

#include "content/tracks/track_looks.h"
#include "content/tracks/track_solids.h"
#include "engine/render/graphics.h"
#include "world/sky/sun.h"
#include "world/track_course.h"

namespace kv {

TrackLayout::TrackLayout(std::shared_ptr<const TrackPlan> layoutPlan, TrackCourse& sceneCourse, Sun& sceneSun)
    : plan(std::move(layoutPlan)), course(sceneCourse), sun(sceneSun) {}

void TrackLayout::Open() {
    // The layout in use is left alone, so opening it again raises no event.
    if (course->layout == &Owner()) return;
    if (!std::exchange(solid, true)) {
        BuildTrackSolids(*plan, Owner());
        if (plan->IsConeCourse()) obstacles = BuildObstacles(*plan, Owner());
    }
    const Environment environment = EnvironmentOf(plan->light);
    sun->sunSprite->environment = environment;
    sun->Owner().SetRotation(LookRotation(environment.sunDirection));

    course->layout = Owner();
    course->route = plan->route;
    course->startDistance = plan->startDistance;
    course->finishDistance = plan->finishDistance;
    course->guidePoints = plan->IsConeCourse() ? GuidePoints(*plan) : std::vector<Vec3>();
    // Empty unless this is a cone course, which clears another layout's obstacles.
    course->cones = obstacles.cones;
    course->barrels = obstacles.barrels;
    // Raised last, so that listeners find the whole course filled in.
    course->Changed.Raise();
}

void TrackLayout::OnEnable() {
    Open();
    Listen(Graphics::BeforeDraw, &TrackLayout::Dress);
}

void TrackLayout::OnDisable() {
    handingBack.reset();
}

void TrackLayout::Dress() {
    // The first call builds, the second ends `handingBack` and trims memory, and later ones return
    // at once. Disabling in between ends it early.
    if (std::exchange(dressed, true)) {
        if (!handingBack) return;
        handingBack.reset();
        HandBackFreedMemory();
        return;
    }
    handingBack.emplace();
    Object::Instantiate("Looks", &Owner(), [this](Object& looks) { BuildTrackLooks(*plan, looks); });
    HandBackFreedMemory();
}

}  // namespace kv
