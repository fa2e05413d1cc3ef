#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "vehicles/ai/route_progress.h"

namespace kv {

/// Follows its car along the scene's course. A template carries it disabled.
class WaypointNavigator final : public Component {
public:
    /// Before the driver.
    static constexpr int kStepOrder = -2;

    /// Null until it has started, and in a scene without a course.
    const RouteProgress* Progress() const { return progress ? &*progress : nullptr; }
    /// Without a course, straight ahead.
    Vec3 CurrentWaypoint() const;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    std::optional<RouteProgress> progress;
};

}  // namespace kv
