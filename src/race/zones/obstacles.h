#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

// Loose things on a track, each beside a rigid body, which rest until something touches them.

class DynamicObstacle final : public Component {
public:
    enum class ObstacleType { Conus, Table, Block };

    ObstacleType type = ObstacleType::Conus;
    bool Immidenantly = false;  ///< Sleep at once, without settling first.
    Vec3 StartPos;              ///< Where `MakeSleep` left it.
    Quat StartRot;

    /// Waits until it has nearly stopped, then notes its pose and sleeps.
    void MakeSleep();

private:
    void OnCreate() override;
};

/// Settles for a second, then sleeps.
class StreetCone final : public Component {
public:
    bool SleepAtStart = true;

    void MakeSleep();

private:
    void OnStart() override;
};

class RoadStopBlock final : public Component {
    void OnStart() override;
};

class Sleep final : public Component {
    void OnCreate() override;
};

/// Marks the colliders that a boss or police car copies for its proxy.
class Colliders final : public Component {
public:
    /// Moves the scale of every box collider under it from its object into its size.
    void FixSize();
};

}  // namespace kv
