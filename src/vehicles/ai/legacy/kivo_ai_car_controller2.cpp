/*
 * Steers a car by combining the direction to a destination with the push of six rays, then sets
 * speed from how sharply it turns. Each physics step picks the destination, updates the stuck
 * timer and either reverses or drives on. Trigger callbacks keep the current brake zone, which
 * caps the speed between steps.
 */
#include "vehicles/ai/legacy/kivo_ai_car_controller2.h"

#include "engine/base/containers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "vehicles/ai/legacy/kivo_ai_waypoints_container.h"
#include "vehicles/ai/legacy/navigation.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

constexpr float kSteeringGain = 1.5f;
constexpr float kSteeringRate = 10.0f;  ///< 1/s.

// Degrees to either side.
constexpr float kWideRay = 25.0f;
constexpr float kTightRay = 7.0f;
constexpr float kSideRay = 90.0f;
constexpr float kRayHeight = 0.3f;       ///< Above the hubs (m).
// A normal with an upward share of 0.7 belongs to a slope of about 46 degrees.
constexpr float kSteepestGround = 0.7f;  ///< The least upward share of a normal that can be driven on.

// km/h.
constexpr float kEasingRange = 10.0f;  ///< Over which throttle and brake fade, either side of the wanted speed.
constexpr float kFullLockSpeed = 35.0f;

}  // namespace

void Kivo_AICarController2::OnCreate() {
    carController = Owner().Get<Kivo_CarControllerV3>();
    // Set at creation, before the first physics step writes the car's inputs.
    carController->externalController = true;

    navigator = Owner().AddChild("Navigator").Add<NavMeshAgent>();
    navigator->radius = 2.0f;
    navigator->height = 1.0f;
    navigator->speed = 1.0f;
    navigator->angularSpeed = navigator->acceleration = 100000.0f;
    navigator->avoidancePriority = 99;

    nextWaypointPassRadius = 15.0f;
    sideRayLength = 5.0f;
    wideRayLength = 20.0f;
    tightRayLength = 25.0f;
}

void Kivo_AICarController2::OnStart() {
    if (!waypointsContainer) waypointsContainer = Scenes::Find<Kivo_AIWaypointsContainer>();
    if (!targetChase) targetChase = Scenes::FindByTag(targetTag);
}

void Kivo_AICarController2::OnPhysicsStep() {
    // Without control the inputs stay as they were.
    if (!carController || !carController->canControl) return;
    Kivo_CarControllerV3& car = *carController;
    const Object* destination = Destination();
    // With nowhere to go the car is held by the handbrake, and the pedals are released below.
    car.handbrakeInput = destination ? 0.0f : 1.0f;
    if (destination == nullptr) {
        car.gasInput = car.brakeInput = 0.0f;
        return;
    }

    const float steering = SteeringTowards(destination->Position());
    // The timer must be updated before it is asked, so that the choice rests on this step.
    stuck.Update(car, Time::Delta());
    if (stuck.Reversing()) {
        Reverse(steering);
    } else {
        Drive(Clamp(steering + Avoidance(), -1.0f, 1.0f));
    }
}

const Object* Kivo_AICarController2::Destination() {
    if (_AIType == AIType::ChasePlayer) return targetChase.Get();
    // The index check also rejects an empty list, which keeps the modulo below from dividing by
    // zero.
    if (!waypointsContainer || !HasIndex(waypointsContainer->waypoints, currentWaypoint)) return nullptr;

    const std::vector<Ref<Object>>& waypoints = waypointsContainer->waypoints;
    if (glm::distance(waypoints[currentWaypoint]->Position(), Owner().Position()) < nextWaypointPassRadius) {
        // At most one waypoint is passed per step. With four of them, index 3 is followed by 0,
        // and that wrap counts the lap.
        currentWaypoint = (currentWaypoint + 1) % Count(waypoints);
        if (currentWaypoint == 0) ++lap;
    }
    return waypoints[currentWaypoint].Get();
}

float Kivo_AICarController2::SteeringTowards(Vec3 destination) {
    navigator->destination = destination;
    // The navigator's speed is 1, so on level ground the local x is the sine of the angle to the
    // destination. At 20 degrees to the right it is 0.34, which gives a steering of 0.51. A
    // destination behind the car asks for full lock towards its side.
    const Vec3 wanted = Owner().DirectionToLocal(navigator->DesiredVelocity());
    return wanted.z < 0.0f ? Sign(wanted.x) : Clamp(wanted.x * kSteeringGain, -1.0f, 1.0f);
}

float Kivo_AICarController2::Avoidance() const {
    // Something near on the left gives a positive result, which steers right. Equal hits on both
    // sides cancel out. The sum of the three pairs can pass 1, so the caller clamps it.
    const auto away = [this](float yaw, float length) { return Nearness(-yaw, length) - Nearness(yaw, length); };
    return away(kWideRay, wideRayLength) + away(kTightRay, tightRayLength) + away(kSideRay, sideRayLength);
}

float Kivo_AICarController2::Nearness(float yaw, float length) const {
    const Object& car = Owner();
    const Vec3 direction = car.DirectionToWorld(AngleAxis(yaw, kUp) * kForward);
    const auto hit = Physics::Raycast(car.PointToWorld(kUp * kRayHeight), direction, length,
                                      {.layers = obstacleLayers, .ignored = &car});
    // A hit on ground flat enough to drive on is no obstacle.
    if (!hit || hit->normal.y > kSteepestGround) return 0.0f;
    // The target can be dereferenced because a chasing car without one never gets as far as
    // casting rays.
    const bool isQuarry = _AIType == AIType::ChasePlayer && hit->collider->Owner().IsUnder(*targetChase);
    // A hit at 5 m on a 20 m ray gives 0.75.
    return isQuarry ? 0.0f : 1.0f - hit->distance / length;
}

void Kivo_AICarController2::Drive(float steering) {
    Kivo_CarControllerV3& car = *carController;
    // With a maximum of 100 and half lock the car wants 67.5 km/h. The inner minimum keeps a
    // slower car from speeding up in bends.
    float wantedSpeed = Lerp(maximumSpeed, std::min(kFullLockSpeed, maximumSpeed), std::abs(steering));
    if (brakeZone) wantedSpeed = std::min(wantedSpeed, brakeZone->targetSpeed);

    car.direction = 1;
    // Gas and brake never overlap: 5 km/h too slow gives half throttle, 5 too fast gives half
    // brake, and both are zero at the wanted speed.
    car.gasInput = Clamp01((wantedSpeed - car.speed) / kEasingRange);
    car.brakeInput = Clamp01((car.speed - wantedSpeed) / kEasingRange);
    // In a step of 0.02 s the wheel covers a fifth of the remaining way.
    car.steerInput = smoothedSteer ? Lerp(car.steerInput, steering, Time::Delta() * kSteeringRate) : steering;
}

/// In reverse the controller takes the brake for the throttle.
void Kivo_AICarController2::Reverse(float steering) {
    Kivo_CarControllerV3& car = *carController;
    car.direction = -1;
    car.gasInput = 0.0f;
    car.brakeInput = 1.0f;
    // Backing up swings the nose against the wheel, so the steering is mirrored to keep turning
    // towards the destination.
    car.steerInput = -steering;
}

void Kivo_AICarController2::OnTriggerEnter(Collider& other) {
    if (auto* zone = other.Owner().Find<Kivo_AIBrakeZone>()) brakeZone = zone;
}

void Kivo_AICarController2::OnTriggerExit(Collider& other) {
    // Leaving an earlier zone after entering another must not clear the newer one.
    if (brakeZone == other.Owner().Find<Kivo_AIBrakeZone>()) brakeZone = nullptr;
}

}  // namespace kv
