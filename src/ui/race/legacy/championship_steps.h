#pragma once

#include "core/game_session_settings.h"
#include "engine/base/containers.h"
#include "progression/championship_catalogue.h"
#include "world/all_levels.h"

/// How the older race screens move on within the session's championship.
namespace kv::ChampionshipSteps {

/// The first stage that is not won; -1 when there is none, or no championship.
inline int NextStage(const GameSessionSettings& session) {
    if (!session.championship) return -1;
    return IndexIf(session.championship->ChampionshipRaces, [](const ChampionshipStage& stage) { return !stage.Done; });
}

/// Makes that stage's track, in `mode`, the session's race, with the target and prizes of the stage's difficulty.
inline void EnterStage(GameSessionSettings& session, int index, GameModes mode) {
    const ChampionshipStage& stage = session.championship->ChampionshipRaces.at(index);
    session.ChampionshipStageId = index;
    session.SetRace(session.modeType, mode, *stage.map, stage.difficulty);
    session.targetResult = stage.map->GetTargetResult(mode, stage.difficulty);
}

/// Changes nothing when every stage is won.
inline void EnterNextStage(GameSessionSettings& session) {
    const int next = NextStage(session);
    if (next >= 0) EnterStage(session, next, session.championship->ChampionshipRaces[next].gameMode);
}

}  // namespace kv::ChampionshipSteps
