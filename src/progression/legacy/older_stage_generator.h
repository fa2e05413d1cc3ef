#pragma once

namespace kv {

struct DailyEventStage;

/// Replaces the stage's races by `count` drawn from its own `levels`, each in one of its `awailibleGameModes`. No
/// track comes twice before all have come once. None are drawn when no track offers any of the modes.
void DrawRacesFromStageLevels(DailyEventStage& stage, int count, int difficulty);

}  // namespace kv
