#pragma once

#include "core/game_session_settings.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

/// As reports name it: a career mission counts as a sandbox race.
inline VORLAN::AnalyticsVocabulary::ParameterRaceTypes RaceKind(const GameSessionSettings& session) {
    using Kind = VORLAN::AnalyticsVocabulary::ParameterRaceTypes;
    if (session.isChampionshipMode()) return Kind::career;
    return session.isDailyEventMode() ? Kind::daily_event : Kind::sandbox;
}

}  // namespace kv
