/*
 * Looks up how a game mode is presented; the values follow the order of the fields, so Time has
 * sprite 7 on the panel and 5 in the stage list.
 */
#include "progression/championships/stage_mode.h"

namespace kv {

StageMode StageMode::Of(GameModes mode) {
    switch (mode) {
        case GameModes::Time: return {7, 5, "Time", "TimeRaceInfo"};
        case GameModes::Drag: return {3, 0, "Drag", "DragInfo", true};
        case GameModes::Drift: return {4, 2, "Drift", "DriftInfo"};
        case GameModes::Circle: return {2, 6, "Circle", "CircleRaceInfo", true};
        case GameModes::Duel: return {5, 1, "Duel", "DuelInfo", true};
        case GameModes::Bet: return {0, 3, "Bet", "BetInfo", true};
        case GameModes::Gymkhana: return {6, 4, "Gymkhana", "GymkhanaInfo"};
        case GameModes::Chase: return {1, 7, "Chase", "ChaseInfo"};
        case GameModes::Free: return {kNoSprite, 0, "Free race", "FreeInfo"};
    }
    // A value outside the enum gets no panel sprite, list sprite 0 and empty terms.
    return {};
}

}  // namespace kv
