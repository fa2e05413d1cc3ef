#pragma once

#include "core/game_manager.h"
#include "services/analytics/analytics_manager.h"

/// Shorthands for the .cpp files of the shop and the boxes.
namespace kv::Shop {

using Words = VORLAN::AnalyticsVocabulary;

inline GameManager& Hub() {
    return *GameManager::Access;
}

inline PlayerProfile& Player() {
    return Hub().Player;
}

inline VORLAN::AnalyticsManager& Analytics() {
    return *Hub().AnalyticsManager;
}

}  // namespace kv::Shop
