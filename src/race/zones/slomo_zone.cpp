/*
 * Keeps a zone in step with the slow-motion option and ends a slow motion that is under way.
 */
#include "race/zones/slomo_zone.h"

#include "core/game_manager.h"
#include "core/settings_events.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "race/level_manager.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

namespace {

constexpr float kSlowestSpeed = 25.0f;  ///< km/h

}  // namespace

Routine SlomoZone::CheckSlomoTime(Ref<VehicleManager> car) {
    // Real time is counted, so slow motion does not stretch the limit. The car is tested again
    // after each wait, as it may have gone meanwhile. If inSlomo is false, the ending follows at
    // once.
    for (float left = MaxTimeInZome; inSlomo && left > 0.0f && car && car->vehicle->speed > kSlowestSpeed;) {
        left -= Time::RealDelta();
        co_await NextFrame();
    }
    inSlomo = false;
    if (auto* race = Scenes::Find<LevelManager>()) race->ExitSlomo(1.0f, GoToSloMoSpeed * 0.5f);
    Owner().Get<Collider>().SetEnabled(false);
}

void SlomoZone::OnEnable() {
    Listen(SettingsEvents::SlomoWasChanged, &SlomoZone::ChangeSlomo);
}

void SlomoZone::OnStart() {
    if (GameManager::Access) useSlomo = GameManager::Access->GameSettings.Slomo;
}

}  // namespace kv
