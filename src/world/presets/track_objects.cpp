/*
 * Rebuilds the list that presets work on from the markers below the root; clearing it first keeps
 * a repeated call from doubling the entries.
 */
#include "world/presets/track_objects.h"

#include "world/presets/track_markers.h"

namespace kv {

void TrackObjects::CollectObjects() {
    trackObjectsList.clear();
    for (const TrackObject* marker : Owner().FindAllInChildren<TrackObject>()) {
        trackObjectsList.emplace_back(marker->Owner());
    }
}

}  // namespace kv
