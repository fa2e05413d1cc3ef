#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "vehicles/ai/stuck_timer.h"

namespace kv {

class Kivo_AIWaypointsContainer;
class NavMeshAgent;

/// On a trigger: inside it, the older driver brakes down to its speed.
class Kivo_AIBrakeZone final : public Component {
public:
    float targetSpeed = 50.0f;  ///< km/h.
};

/// The older computer driver. It heads for one waypoint after another, or for a car, and feels its way with rays.
class Kivo_AICarController2 final : public Component {
public:
    enum class AIType { FollowWaypoints, ChasePlayer };

    // Never raised.
    static inline Event<Kivo_AICarController2&> OnKivoAISpawned;
    static inline Event<Kivo_AICarController2&> OnKivoAIDestroyed;

    AIType _AIType = AIType::FollowWaypoints;
    Ref<Kivo_AIWaypointsContainer> waypointsContainer;  ///< Found in the scene when left empty.
    Ref<Object> targetChase;                            ///< Likewise, by `targetTag`.
    std::string targetTag = "Player";
    LayerMask obstacleLayers = kAllLayers;
    float maximumSpeed = 100.0f;  ///< km/h.
    bool smoothedSteer = true;

    // In metres. The wake-up sets all four.
    float nextWaypointPassRadius = 40.0f;
    float wideRayLength = 20.0f;
    float tightRayLength = 20.0f;
    float sideRayLength = 3.0f;

    int currentWaypoint = 0;
    int lap = 0;  ///< Completed ones.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Null when there is nowhere to go.
    const Object* Destination();
    float SteeringTowards(Vec3 destination);
    /// Steering away from what the rays hit.
    float Avoidance() const;
    /// 0 for a free ray .. 1 at touching distance.
    float Nearness(float yaw, float length) const;
    void Drive(float steering);
    void Reverse(float steering);

    Ref<Kivo_CarControllerV3> carController;
    Ref<NavMeshAgent> navigator;
    Ref<Kivo_AIBrakeZone> brakeZone;  ///< The one that the car is in.
    StuckTimer stuck;
};

}  // namespace kv
