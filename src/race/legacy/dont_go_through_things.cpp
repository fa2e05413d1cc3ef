/*
 * Builds a proxy body from a car's colliders, and drags it along with the car to report its
 * contacts as fouls. `Create` sets the layer rules, copies the colliders and links the proxy to
 * the car; each physics step then brings it back to the car's pose.
 */
#include "race/legacy/dont_go_through_things.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "race/legacy/car_game_manager.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "world/layers.h"

namespace kv {
namespace {

constexpr float kMass = 1500.0f;  ///< kg.
constexpr float kFoul = 25.0f;

void CopySolids(const Object& source, Object& copy) {
    copy.tag = Tag::kUntagged;
    if (const auto* collider = source.Find<Collider>()) collider->CopyTo(copy);
    for (const Object* child : source.Children()) {
        const auto* collider = child->Find<Collider>();
        // A trigger child is left out together with everything beneath it.
        if (collider != nullptr && collider->IsTrigger()) continue;
        Object& part = copy.AddChild(child->name, child->LocalPosition(), child->LocalRotation());
        part.SetLocalScale(child->LocalScale());
        CopySolids(*child, part);
    }
}

}  // namespace

DontGoThroughThings& DontGoThroughThings::Create(CarGameManager& car, Object& source) {
    // A proxy lies inside its own car.
    Physics::SetLayersCollide(Layer::kCarProxy, source.layer, false);
    Physics::SetLayersCollide(Layer::kCarProxy, Layer::kCarProxy, false);

    const Object& proxy = Object::Instantiate("Obstacle Collider", nullptr, [&](Object& holder) {
        holder.layer = Layer::kCarProxy;
        holder.SetPose(source.WorldPose());
        Object& copy = holder.AddChild(source.name);
        // The holder takes only the pose, so the source's world scale has to be set on the copy.
        copy.SetLocalScale(source.WorldScale());
        CopySolids(source, copy);
        holder.Add<RigidBody>().interpolate = false;
        // `Init` fetches the rigid body, so that must be added first.
        holder.Add<DontGoThroughThings>().Init(car, source);
    });
    return proxy.Get<DontGoThroughThings>();
}

void DontGoThroughThings::Init(CarGameManager& shadowed, Object& tof) {
    car = shadowed;
    f = tof;
    r = Owner().Get<RigidBody>();
    r->SetKinematic(false);
    // The pose comes from the car, so gravity must not pull the proxy away.
    r->useGravity = false;
    r->SetMass(kMass);
}

void DontGoThroughThings::OnPhysicsStep() {
    // Turning the car into a ghost destroys its controller, and so ends the proxy too.
    if (!car || !car->carController || !f) return Owner().Destroy();
    r->Teleport(f->WorldPose());
    // The proxy takes the car's speed as well as its pose, so it meets obstacles as the car would.
    r->SetVelocity(car->carController->rigid->Velocity());
}

void DontGoThroughThings::OnCollisionEnter(const Collision& /*collision*/) {
    // The foul is a flat 25, whatever the speed, and counts only in a gymkhana.
    if (car) car->AccuracyDamage(kFoul);
}

}  // namespace kv
