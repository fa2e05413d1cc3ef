#pragma once

#include "progression/task_catalogue.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

/// What a `RewardType` pays.
struct TaskReward {
    using Kind = VORLAN::AnalyticsVocabulary::ParameterTaskPrizeTypes;
    using Source = VORLAN::AnalyticsVocabulary::ParameterTaskSourceTypes;

    Kind kind = Kind::cash;
    int amount = 0;

    static TaskReward Of(RewardType type);
    /// Where a reward taken now is reported to come from: the garage, or a finish screen.
    static Source CurrentSource();
};

}  // namespace kv
