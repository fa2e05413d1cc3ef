#include "playtest/phase.h"

#include "content/scenes/boot_scene.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"

namespace kv {

Phase CurrentPhase() {
    const GameManager* hub = GameManager::Access.Get();
    if (hub == nullptr || Scenes::Current() == kBootScene) return Phase::boot;
    if (Scenes::IsLoading()) return Phase::loading;
    return Scenes::Current() == kGarageScene ? Phase::garage : Phase::loading;
}

}  // namespace kv
