/*
 * Turns a picked mode into session settings and has the garage's router open the tracks, or hands
 * a preset straight to LoadTrack.
 */
#include "ui/menus/game_modes.h"

#include "core/game_manager.h"
#include "ui/menus/home_new.h"
#include "ui/menus/map_select.h"
#include "ui/menus/mode_choice.h"

namespace kv::Menus {

void GameModes::SelectGameMode(std::string_view gameMode) {
    const ModeChoice* choice = ModeChoice::Find(gameMode);
    // An unknown name or a mode that is not offered leaves the session as it was, though the
    // tracks still open below.
    if (choice && choice->homeSprite != ModeChoice::kNotOffered) {
        choice->Apply(modeSprites.at(choice->homeSprite));
        GameManager::Access->settings.gameType = GameSessionSettings::GameType::Offline;
    }
    garageUI->homeNew->OpenGameModeMaps();
    garageUI->mapSelect->ChooseMode();
}

void GameModes::Random(std::string_view preset) {
    garageUI->LoadTrack(preset);
}

}  // namespace kv::Menus
