/*
 * Joins the chosen layout to the race: the world pose of its spawn point goes, with the game's
 * vehicles and the scene's level manager, to the shared spawning function.
 */
#include "world/presets/track_manager.h"

#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "race/level_manager.h"
#include "race/spawn_car.h"
#include "world/presets/track_markers.h"
#include "world/presets/track_preset_manager.h"

namespace kv {

VehicleManager& TrackManager::SpawnVehicle(const std::shared_ptr<PlayerVehicle>& playerVehicle) {
    const Pose place = presetManager->CurrentPreset().spawnPoint->Owner().WorldPose();
    return SpawnRaceCar(*GameManager::Access->allVehicles, playerVehicle, place, Scenes::Find<LevelManager>());
}

}  // namespace kv
