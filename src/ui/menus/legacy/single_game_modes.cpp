/*
 * Applies the named mode to the session before the track screen opens, because `ChooseMode` there
 * filters the tracks by the session's mode.
 */
#include "ui/menus/legacy/single_game_modes.h"

#include "engine/ui/panel_tween.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/map_select.h"
#include "ui/menus/mode_choice.h"

namespace kv {

void SingleGameModes::SelectGameMode(std::string_view gameMode) {
    if (const ModeChoice* choice = ModeChoice::Find(gameMode)) choice->Apply(modeSprites.at(choice->listSprite));
    Animation->Close();
    garageUI->OpenMapSelect();
    garageUI->mapSelect->ChooseMode();
}

}  // namespace kv
