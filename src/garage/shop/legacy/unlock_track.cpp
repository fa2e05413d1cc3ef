/*
 * Fills the unlock dialog from one track's data, opens it, and passes that same track to the map
 * menu when the player chooses to pay. It charges nothing itself, and a payment before a track was
 * shown does nothing.
 */
#include "garage/shop/legacy/unlock_track.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "ui/menus/map_select.h"
#include "world/all_levels.h"

namespace kv {

void UnlockTrack::Unlcok(const LevelTargetResults& track) {
    // Kept by address, not copied, so the track's data must outlive the dialog's use of it. Cancel
    // leaves it set.
    cur_track = &track;
    const std::string& name = track.LevelNameString;
    Header->SetText(fmt::format("Unlock '{}' Track", name));
    body->SetText(
        fmt::format("The '{}' track will be available at {} Racer Level.\n\n"
                    "You can unlock it immediately and play in all available game modes.",
                    name, track.MinimumPlayerLevel));
    price->SetText(std::to_string(track.PriceToPlay));
    trackPreview->sprite = track.LevelImage();
    animation->Open();
}

void UnlockTrack::Cancel() {
    animation->Close();
}

void UnlockTrack::PayToUnlock() {
    if (cur_track != nullptr) mapSelect->PayToUnlock(*cur_track);
}

}  // namespace kv
