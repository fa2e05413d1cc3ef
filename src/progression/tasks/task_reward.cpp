/*
 * Turns a reward type into its currency and amount, and the current scene into the source that
 * analytics report.
 */
#include "progression/tasks/task_reward.h"

#include <array>

#include "core/game_manager.h"
#include "progression/tasks/tasks.h"

namespace kv {

TaskReward TaskReward::Of(RewardType type) {
    // The enum's value is the index, so the rows must keep the order of RewardType; at() throws
    // past the sixth.
    static constexpr std::array<TaskReward, 6> kByType{{
        {Kind::cash, Tasks::LITTLE_CASH},
        {Kind::cash, Tasks::MIDDLE_CASH},
        {Kind::cash, Tasks::MUCH_CASH},
        {Kind::crystals, Tasks::LITTLE_CRYSTALS},
        {Kind::crystals, Tasks::MIDDLE_CRYSTALS},
        {Kind::crystals, Tasks::MUCH_CRYSTALS},
    }};
    return kByType.at(static_cast<std::size_t>(type));
}

TaskReward::Source TaskReward::CurrentSource() {
    return GameManager::Access->settings.currentScene == kGarageScene ? Source::home : Source::game;
}

}  // namespace kv
