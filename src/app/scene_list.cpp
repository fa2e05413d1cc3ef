#include "app/scene_list.h"

#include "content/scenes/boot_scene.h"
#include "content/scenes/garage_scene.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"

namespace kv {

void RegisterScenes() {
    Scenes::Register(std::string(kBootScene), BuildBootScene);
    Scenes::Register(std::string(kGarageScene), BuildGarageScene);
}

void StartGame() {
    RegisterScenes();
    Scenes::Load(kBootScene);
}

}  // namespace kv
