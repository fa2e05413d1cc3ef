#include "world/barrier.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/time.h"

namespace kv {
namespace {

constexpr float kFreeSpeed = 14.0f;  ///< Up to it nothing is lost, so that a car can always drive away (m/s).
// Shares of the speed beyond that.
constexpr float kLostAtImpact = 0.22f;
constexpr float kLostPerSecond = 1.3f;

void Scrub(const Collision& collision, float share) {
    RigidBody* body = collision.other.Body();
    if (body == nullptr || body->Speed() <= kFreeSpeed) return;
    body->SetVelocity(ClampLength(body->Velocity(), Lerp(body->Speed(), kFreeSpeed, share)));
}

}  // namespace

void Barrier::OnCollisionEnter(const Collision& collision) {
    Scrub(collision, kLostAtImpact);
}

void Barrier::OnCollisionStay(const Collision& collision) {
    Scrub(collision, kLostPerSecond * Time::kPhysicsStep);
}

}  // namespace kv
