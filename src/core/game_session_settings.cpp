/*
 * Points the session at one race: its mode, track, stored best result and prizes.
 */
#include "core/game_session_settings.h"

#include "engine/storage/prefs.h"
#include "world/all_levels.h"

namespace kv {

void GameSessionSettings::SetRace(ModeType kind, GameModes mode, const LevelTargetResults& level, int prizeEntry) {
    GameMode = mode;
    modeType = kind;
    // Only the address is kept, so the level must outlive its use in the session.
    currentLevel = &level;
    SceneNameToLoad = level.levelID;
    saveName = level.BestResultKey(mode);
    BestResult = Prefs::GetFloat(saveName, kNoResult);
    MoneyPrize = level.GetMoneyPrize(mode, prizeEntry);
    XPPrize = level.GetXPPrize(mode, prizeEntry);
}

}  // namespace kv
