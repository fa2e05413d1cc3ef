/*
 * Ties a ray wheel to the rigid body above it, and finds the ground beneath it. Enabling puts the
 * wheel in its body's list and disabling takes it out, so the list holds plain pointers to enabled
 * wheels. The ground search fills in the contact and compression that the wheel's pose and its
 * body then read.
 */
#include "engine/physics/wheel_collider.h"

#include <cstring>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/wheel_substep.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kRpmPerSpin = 60.0f / (2.0f * kPi);

template <class T>
bool SameBits(const T& one, const T& other) {
    // Bitwise, so 0 and -0 count as different; that costs a needless recalculation, never a stale
    // result.
    return std::memcmp(&one, &other, sizeof(T)) == 0;
}

}  // namespace

float WheelCollider::Rpm() const {
    return tyre.Spin() * kRpmPerSpin;
}

void WheelCollider::SetRpm(float rpm) {
    tyre.SetSpin(rpm / kRpmPerSpin);
}

Pose WheelCollider::WorldPose() const {
    const Object& object = Owner();
    // The hub hangs below the object by what is left of the travel: compression 0.25 of 0.2 m puts
    // it 0.15 m down.
    return {object.Position() + object.Up() * ((Compression() - 1.0f) * suspensionDistance),
            object.Rotation() * Euler(spinAngle, steerAngle, 0.0f)};
}

RigidBody* WheelCollider::Body() const {
    return Owner().FindInParents<RigidBody>();
}

void WheelCollider::OnEnable() {
    if (RigidBody* body = Body()) AttachTo(*body);
}

void WheelCollider::OnDisable() {
    if (carried) std::erase(physics::Body::Of(*carried).wheels, this);
    carried = nullptr;
    contact = {};
    grounded = false;
}

void WheelCollider::AttachTo(RigidBody& body) {
    if (carried == &body) return;
    // Leaves the former body's list first, so that the wheel is never carried by two bodies.
    OnDisable();
    carried = body;
    physics::Body::Of(body).wheels.push_back(this);
}

Vec3 WheelCollider::MountUnder(const Object& root) {
    bool known = SameBits(root.WorldScale(), rootScale);
    std::size_t count = 0;
    // Walks the chain beside the stored links and stops at the first that differs.
    for (const Object* link = &Owner(); known && link != &root && link != nullptr; link = link->Parent(), ++count) {
        known = count < links.size() && links[count].object == link &&
                SameBits(links[count].position, link->LocalPosition()) &&
                SameBits(links[count].rotation, link->LocalRotation()) &&
                SameBits(links[count].scale, link->LocalScale());
    }
    // The count has to match too: a chain that has become shorter would agree with the first
    // stored links.
    if (known && count == links.size() && !links.empty()) return mountUnderRoot;

    links.clear();
    for (const Object* link = &Owner(); link != &root && link != nullptr; link = link->Parent()) {
        links.push_back({link, link->LocalPosition(), link->LocalRotation(), link->LocalScale()});
    }
    rootScale = root.WorldScale();
    mountUnderRoot = physics::PoseUnder(Owner(), root).position;
    return mountUnderRoot;
}

void WheelCollider::FindGround(const physics::Motion& motion, Vec3 up) {
    // The ray starts at the top of the tyre, so that a hard landing cannot sink it below the ground.
    const Vec3 top = motion.center + motion.rotation * mount;
    const QueryFilter scenery{.layers = Physics::LayersCollidingWith(Owner().layer), .bodies = false};
    const auto hit = Physics::Linecast(top + up * radius, top - up * (suspensionDistance + radius), scenery);

    grounded = hit && glm::dot(hit->normal, up) > wheel::kSteepestGround;
    if (!grounded) {
        contact = {};
        compression = 0.0f;
        return;
    }
    // The ray starts one radius above the top of travel, so this is the ground's distance from
    // that top: a hit at 0.76 m with a radius of 0.33 m gives 0.43 m.
    compression = CompressionAt(hit->distance - radius);
    if (contact.collider != hit->collider) contact.collider = hit->collider;
    contact.material = hit->collider->material;
    contact.layer = hit->collider->Owner().layer;
    contact.point = hit->point;
    contact.normal = hit->normal;
}

}  // namespace kv
