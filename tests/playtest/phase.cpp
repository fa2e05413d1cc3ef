#include "playtest/phase.h"

#include "content/scenes/boot_scene.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "ui/widgets/background.h"

namespace kv {
namespace {

bool GarageTakesInput(const GameManager& hub) {
    return !hub.fade->Owner().IsActive();
}

}  // namespace

Phase CurrentPhase() {
    const GameManager* hub = GameManager::Access.Get();
    if (hub == nullptr || Scenes::Current() == kBootScene) return Phase::boot;
    if (Scenes::IsLoading()) return Phase::loading;
    return Scenes::Current() == kGarageScene && GarageTakesInput(*hub) ? Phase::garage : Phase::loading;
}

}  // namespace kv
