/*
 * One clock per car gathers time at a standstill and then times the reversing too, so 1 s stuck
 * leads to about 2 s of backing.
 */
#include "vehicles/ai/stuck_timer.h"

#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

constexpr float kLeastHeadway = 1.0f;  ///< m/s.

}  // namespace

void StuckTimer::Update(const Kivo_CarControllerV3& car, float deltaTime) {
    if (Reversing() || (car.speed <= kStuckSpeed && car.ForwardSpeed() < kLeastHeadway)) time += deltaTime;
    if (time >= kForwardAfter || car.speed >= kFreeSpeed || !car.canControl) time = 0.0f;
}

}  // namespace kv
