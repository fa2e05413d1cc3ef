/*
 * Switches collision and drawing by what is inside a trigger, and probes for nearby colliders. The
 * mesh collider follows a count of the car colliders inside, while drawing follows each enter and
 * exit directly.
 */
#include "race/zones/probes.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "world/layers.h"

namespace kv {

namespace {

constexpr float kZoneToMesh = 1.75f;

void SetDrawn(const Collider& collider, bool drawn) {
    if (auto* renderer = collider.Owner().Find<MeshRenderer>()) renderer->SetEnabled(drawn);
}

}  // namespace

void ColliderDisabler::activate() {
    Object& object = Owner();
    mc = object.Find<MeshCollider>();
    if (auto* sphere = object.Find<SphereCollider>()) sphere->Destroy();
    // A box that is already there keeps its size and only becomes a trigger.
    if (object.Find<BoxCollider>() == nullptr) {
        const auto* renderer = object.FindInChildren<MeshRenderer>();
        const float reach = renderer ? glm::length(renderer->WorldBounds().Size() * 0.5f) : 0.0f;
        // Half the diagonal of the mesh's bounds plus the length of the scale, enlarged. Bounds of
        // 2, 2, 1 and a scale of 2, 2, 1 give 1.75 * (1.5 + 3) = 7.875.
        object.Add<BoxCollider>(Vec3(kZoneToMesh * (reach + glm::length(object.WorldScale()))));
    }
    object.Get<BoxCollider>().SetTrigger();
}

void ColliderDisabler::OnCreate() {
    mc = Owner().Find<MeshCollider>();
    if (AlwaysEnable) mc->SetEnabled(true);
}

void ColliderDisabler::OnTriggerEnter(Collider& other) {
    if (!Counts(other)) return;
    mc->SetEnabled(true);
    ++GameObjectsInZone;
}

void ColliderDisabler::OnTriggerExit(Collider& other) {
    // Counts comes first, so that other colliders leave the number alone. With two inside, the
    // first exit keeps the mesh solid.
    if (Counts(other) && --GameObjectsInZone == 0) mc->SetEnabled(false);
}

bool ColliderDisabler::Counts(const Collider& other) const {
    return !AlwaysEnable && other.Owner().layer == Layer::kCar;
}

void MeshDetector::OnTriggerEnter(Collider& other) {
    SetDrawn(other, true);
}

void MeshDetector::OnTriggerExit(Collider& other) {
    SetDrawn(other, false);
}

void FloorDetection::OnPhysicsStep() {
    const Vec3 position = Owner().Position();
    Physics::OverlapSphere(position, radius, hitColliders);
    isTouching = !hitColliders.empty();
    // A radius of 1 gives the midpoint. Without a hit the last position stays.
    if (isTouching) maximumPosition = Lerp(hitColliders.front()->ClosestPoint(position), position, radius * 0.5f);
}

}  // namespace kv
