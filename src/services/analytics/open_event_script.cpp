/*
 * Reports the configured start token once its component starts, then asks for its object to be
 * kept across scenes.
 */
#include "services/analytics/open_event_script.h"

#include "core/game_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_id_constants.h"

namespace kv {

void OpenEventScript::OnStart() {
    GameManager::Access->AnalyticsManager->TrackAttribution(AttributionIdConstants::StartAppEventId.Value());
    Owner().KeepAcrossScenes();
}

}  // namespace kv
