/*
 * Passes `SceneNameToLoad` to the scene loader, so it must be set beforehand.
 */
#include "core/legacy/loader.h"

#include "core/game_manager.h"
#include "engine/scene/scenes.h"

namespace kv {

void Loader::OnStart() {
    Scenes::Load(GameManager::Access->settings.SceneNameToLoad);
}

}  // namespace kv
