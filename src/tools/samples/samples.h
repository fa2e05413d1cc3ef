#pragma once

#include "engine/scene/object.h"

namespace kv {

class Kivo_Camera;
class RigidBody;
class VehicleManager;

/// Drives one car on a track without the race flow. The C key changes the view.
struct TrackTesting final : Component {
    Ref<VehicleManager> car;
    Ref<Kivo_Camera> cam;
    int camType = 0;  ///< 0 third person, 1 first person, 2 from above.

    void OnStart() override;
    void OnFrame() override;
    void ApplyCamera();
};

struct PhysicsSimulation final : Component {
    /// Lets loose objects settle.
    void StartSimulation();
    /// Removes the rigid bodies under it, with their colliders.
    void PrepareForBaking();
};

/// Plants copies of random height in a disc around the world's origin.
struct MassInstantiator final : Component {
    Builder VegetationPrefab;
    int Amount = 10;
    float Radius = 4.0f;  ///< m.

    void OnCreate() override;
};

/// Lowers a body's centre of mass.
struct DonutMaker final : Component {
    Ref<RigidBody> rigid;

    void OnCreate() override;
};

/// Compares two ways of checking a distance.
struct DistanceTest final : Component {
    Ref<Object> cube, sphere;
    float targetDistance = 0.0f;  ///< m.
    bool VectorDistance = false;
    bool Magnitude = false;

    void OnFrame() override;
};

struct OffsetTest final : Component {
    float angle = 0.0f;  ///< Radians.

    void OnFrame() override;
    /// A point on a diamond; zero outside -180..180.
    static Vec2 GetOffsetByRotation(float degrees);
};

}  // namespace kv
