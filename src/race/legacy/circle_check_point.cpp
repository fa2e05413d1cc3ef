/*
 * Marks a checkpoint as passed for the player's car only; `CarGameManager::newLap` clears the
 * mark.
 */
#include "race/legacy/circle_check_point.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "race/legacy/car_game_manager.h"
#include "world/layers.h"

namespace kv {

void CircleCheckPoint::OnTriggerEnter(Collider& other) {
    // The collider may lie deep inside the car.
    const auto* car = other.Owner().FindInParents<CarGameManager>();
    if (car != nullptr && car->Owner().tag == Tag::kPlayer) passed = true;
}

}  // namespace kv
