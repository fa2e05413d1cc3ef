/*
 * Finds a track by its id and, within a track, a target by mode and then by difficulty. The three
 * getters go through FindTarget, which relies on FindMode, so a mode or index that the track lacks
 * becomes null there and 0 in the getters.
 */
#include "world/all_levels.h"

#include <fmt/format.h>

#include "core/shared_asset.h"
#include "engine/base/containers.h"
#include "engine/scene/scenes.h"

namespace kv {

float LevelTargetResults::GetTargetResult(GameModes mode, int difficult) const {
    const TargetResult* target = FindTarget(mode, difficult);
    return target ? target->targetResult : 0.0f;
}

int LevelTargetResults::GetMoneyPrize(GameModes mode, int difficult) const {
    const TargetResult* target = FindTarget(mode, difficult);
    return target ? target->moneyPrize : 0;
}

int LevelTargetResults::GetXPPrize(GameModes mode, int difficult) const {
    const TargetResult* target = FindTarget(mode, difficult);
    return target ? target->xpPrize : 0;
}

const LevelTargetResults::ResultForGameMode* LevelTargetResults::FindMode(GameModes mode) const {
    return FindIf(Targets, [mode](const ResultForGameMode& entry) { return entry.Mode == mode; });
}

const LevelTargetResults::TargetResult* LevelTargetResults::FindTarget(GameModes mode, int difficult) const {
    const ResultForGameMode* entry = FindMode(mode);
    // Points into the track's own vector, so the result is good only while that vector stays
    // unchanged.
    return entry && HasIndex(entry->TargetResults, difficult) ? &entry->TargetResults[difficult] : nullptr;
}

std::string LevelTargetResults::BestResultKey(GameModes mode) const {
    // Built from the id and the mode's name: changing either starts a new key and leaves the old
    // best result unread.
    return fmt::format("{}[{}]", levelID, EnumName(mode));
}

void LevelTargetResults::GetSceneID() {
    levelID = Scenes::Current();
}

AllLevels& AllLevels::Shared() {
    return SharedAsset<AllLevels>(kAsset);
}

const LevelTargetResults* AllLevels::GetMap(std::string_view id) const {
    const LevelTargetResults* level = Find(id);
    // The empty check must come before front(), which is undefined on an empty vector.
    return level || levels.empty() ? level : &levels.front();
}

const LevelTargetResults* AllLevels::Find(std::string_view id) const {
    return FindIf(levels, [id](const LevelTargetResults& level) { return level.levelID == id; });
}

}  // namespace kv
