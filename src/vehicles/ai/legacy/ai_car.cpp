/*
 * Gathers cars in a shared placer and gives them control after two short pauses. Each car runs its
 * own routine, so the race is started again for all entrants so far, which only sets their flags
 * once more.
 */
#include "vehicles/ai/legacy/ai_car.h"

#include "engine/scene/scenes.h"
#include "vehicles/ai/ai_driver.h"
#include "vehicles/physics/kivo_car_controller_v3.h"

namespace kv {
namespace {

constexpr float kPause = 0.05f;  ///< s.

}  // namespace

CarPlacer& CarPlacer::Instance() {
    CarPlacer* found = Scenes::Find<CarPlacer>();
    return found ? *found : Object::Create("Car placer").Add<CarPlacer>();
}

void CarPlacer::Register(Entrant entrant) {
    // A computer entrant must have a driver, while a player's may be null.
    if (!entrant.isPlayer) entrant.driver->style = driverSettings;
    entrants.push_back(std::move(entrant));
}

void CarPlacer::StartRace() {
    for (const Entrant& entrant : entrants) {
        if (entrant.driver) entrant.driver->raceMayStart = true;
    }
}

Routine AICar::Register() {
    co_await Seconds(kPause);
    CarPlacer::Instance().Register(
        {.driver = Owner().Get<AIDriver>(), .name = isPlayer ? "Player" : "Driver1", .isPlayer = isPlayer});
    // Gives cars that began together time to register before the start.
    co_await Seconds(kPause);
    CarPlacer::Instance().StartRace();
    Owner().Get<Kivo_CarControllerV3>().canControl = true;
}

}  // namespace kv
