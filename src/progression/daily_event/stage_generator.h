#pragma once

#include <array>
#include <vector>

#include "data/enums.h"
#include "progression/daily_event_data.h"

namespace kv {

inline constexpr int kDailyStageCount = 3;
inline constexpr int kMostDailyRaces = 10;
inline constexpr std::array<Enums::BoxType, kDailyStageCount> kDailyStagePrizes{
    Enums::BoxType::daily_event_1, Enums::BoxType::daily_event_2, Enums::BoxType::daily_event_3};

/// Draws the races of stage `index` by lot: road and off-road time races and drift races, more and harder in each
/// stage. A kind with too few tracks gives fewer races.
DailyEventStage GenerateDailyStage(int index, const std::vector<LevelTargetResults>& tracks);

}  // namespace kv
