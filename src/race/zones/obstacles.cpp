/*
 * Puts the loose bodies of a track to sleep, either at once or after they have settled, and bakes
 * object scale into box colliders.
 */
#include "race/zones/obstacles.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace kv {

namespace {

constexpr float kSettledSpeed = 0.5f;  ///< m/s
constexpr float kSettleCheck = 0.25f;  ///< s
constexpr float kConeSettling = 1.0f;  ///< s

}  // namespace

void DynamicObstacle::MakeSleep() {
    auto& body = Owner().Get<RigidBody>();
    // A body still at 0.5 m/s or more is looked at again a quarter of a second later, unless it is
    // to sleep at once.
    if (body.Speed() >= kSettledSpeed && !Immidenantly) {
        After(Seconds(kSettleCheck), [this] { MakeSleep(); });
        return;
    }
    StartPos = body.Position();
    StartRot = body.Rotation();
    body.Sleep();
}

void DynamicObstacle::OnCreate() {
    if (Immidenantly) Owner().Get<RigidBody>().Sleep();
}

void StreetCone::MakeSleep() {
    Owner().Get<RigidBody>().Sleep();
}

void StreetCone::OnStart() {
    if (SleepAtStart) After(Seconds(kConeSettling), [this] { MakeSleep(); });
}

void RoadStopBlock::OnStart() {
    Owner().Get<RigidBody>().Sleep();
}

void Sleep::OnCreate() {
    Owner().Get<RigidBody>().Sleep();
}

void Colliders::FixSize() {
    for (BoxCollider* box : Owner().FindAllInChildren<BoxCollider>()) {
        // The size must take in the scale before the next line resets it: a side of 2 at scale 3
        // becomes 6 at scale 1.
        box->SetSize(box->Size() * box->Owner().LocalScale());
        box->Owner().SetLocalScale(Vec3(1.0f));
    }
}

}  // namespace kv
