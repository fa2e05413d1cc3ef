/*
 * Copies the player's antialiasing and shadow options to the showroom's camera and light each
 * frame, so changes show at once.
 */
#include "garage/showroom_graphics.h"

#include "core/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace kv {

void ShowroomGraphics::OnLateFrame() {
    const SettingsToSave& options = GameManager::Access->GameSettings;
    camera->antialiasing = options.Antialiasing;
    keyLight->shadows = options.Shadows;
}

}  // namespace kv
