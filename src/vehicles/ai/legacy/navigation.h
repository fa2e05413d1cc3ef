#pragma once

#include "engine/scene/object.h"

// The tracks have no navigation mesh, so the way to a destination is the straight line. What stands on that line is
// left to the driver's rays.

namespace kv {

class NavMeshAgent final : public Component {
public:
    /// Level, at `speed`.
    Vec3 DesiredVelocity() const { return Normalized(ProjectOnPlane(destination - Owner().Position(), kUp)) * speed; }

    Vec3 destination;
    float speed = 1.0f;  ///< m/s.

    // Nothing reads these.
    float radius = 0.5f;
    float height = 2.0f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    int avoidancePriority = 50;
};

/// Marks something to be driven around.
class NavMeshObstacle final : public Component {
public:
    Vec3 size{1.0f};  ///< m.
    bool carving = false;
    bool carveOnlyStationary = true;
};

}  // namespace kv
