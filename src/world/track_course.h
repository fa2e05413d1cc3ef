#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "world/route.h"

namespace kv {

/// What there is to drive in the chosen layout of a track scene. The scene has one, and each layout fills it when it
/// is switched on.
class TrackCourse : public Component {
public:
    Ref<Object> layout;           ///< The root of the layout that filled it.
    Route route;                  ///< The road, and the waypoints of whoever drives it without a player.
    float startDistance = 0.0f;   ///< Along the route, of the start line (m). The cars stand just behind it.
    float finishDistance = 0.0f;  ///< The road runs on beyond it. On a loop, the start line again after one round (m).

    /// Of a cone course, else empty: the 3k + 1 control points of a cubic Bézier spline along it, in world space.
    std::vector<Vec3> guidePoints;
    /// Loose cones and barrels, each with a collider and a rigid body, on the layer of its foul.
    std::vector<Ref<Object>> cones;
    std::vector<Ref<Object>> barrels;

    /// Another layout has filled the course.
    Event<> Changed;
};

}  // namespace kv
