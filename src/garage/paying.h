#pragma once

#include "engine/base/event.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

class GarageUI;

using TopUpSource = VORLAN::AnalyticsVocabulary::ParameterFastSourceType;

/// True when paid. Otherwise the quick-purchase pop-up opens, and runs `retry` after a top-up.
bool PayCashOrTopUp(GarageUI& router, int price, TopUpSource source, Action retry);
bool PayCrystalsOrTopUp(GarageUI& router, int price, TopUpSource source, Action retry);

}  // namespace kv
