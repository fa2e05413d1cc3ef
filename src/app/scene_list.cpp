/*
 * Ties scene names to the functions that build them, then asks for the boot scene.
 */
#include "app/scene_list.h"

#include "content/scenes/boot_scene.h"
#include "content/scenes/garage_scene.h"
#include "content/scenes/track_scene.h"
#include "content/tracks/track_world.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"

namespace kv {

void RegisterScenes() {
    Scenes::Register(std::string(kBootScene), BuildBootScene);
    Scenes::Register(std::string(kGarageScene), BuildGarageScene);
    // The builder runs later, so it keeps its own copy of the name.
    for (const std::string& name : TrackSceneNames()) Scenes::Register(name, [name] { BuildTrackScene(name); });
}

void StartGame() {
    RegisterScenes();
    Scenes::Load(kBootScene);
}

}  // namespace kv
