/*
 * Passes gear shifts on to the player's car, which is looked up at each call, so a press without a
 * race, a player's vehicle or its car does nothing.
 */
#include "vehicles/input/legacy/older_widgets.h"

#include "engine/scene/scenes.h"
#include "race/level_manager.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"

namespace kv {
namespace {

Kivo_CarControllerV3* PlayerCar() {
    const LevelManager* race = Scenes::Find<LevelManager>();
    return race && race->playerVehicle ? race->playerVehicle->vehicle.Get() : nullptr;
}

}  // namespace

void GearUpButtton::GearUp() {
    if (auto* car = PlayerCar()) car->GearShiftUp();
}

void GearUpButtton::GearDown() {
    if (auto* car = PlayerCar()) car->GearShiftDown();
}

}  // namespace kv
