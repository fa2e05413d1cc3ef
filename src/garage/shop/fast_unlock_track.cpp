/*
 * Fills and shows the track pop-up and reports its showing, its payment tap and its closing, with
 * Open always first, since the other methods read the track pointer it stores, which this class
 * does not own.
 */
#include "garage/shop/fast_unlock_track.h"

#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/shop/hub_access.h"
#include "ui/menus/map_select.h"
#include "world/all_levels.h"

namespace kv {

using namespace Shop;

void FastUnlockTrack::Open(const LevelTargetResults& track) {
    StartTimer();
    cur_track = &track;
    trackPreview->sprite = track.LevelImage();
    targetPlayerLevel->SetText(std::to_string(track.MinimumPlayerLevel));
    Header->SetText(ReplaceAll(Localization::Translate("unlocktrack"), "[*]", "[" + track.LevelNameString + "]"));
    price->SetText(std::to_string(track.PriceToPlay));

    animation->Open();
    Analytics().OnScreenChange(Words::ParameterScreenTypes::fast_track_unlock);
    Analytics().OnFastMapUnlockShow(track.levelID);
}

void FastUnlockTrack::PayToUnlock() {
    // Reported before the hand-over, because the map selection closes this pop-up and Close sets
    // `_timer` back to zero.
    Analytics().OnFastMapUnlockChoose(cur_track->levelID, _timer);
    mapSelect->PayToUnlock(*cur_track);
}

void FastUnlockTrack::Close() {
    // A pop-up that is already closed stops here, so it sends no second closing report.
    if (!animation->IsOpen()) return;

    animation->Close();
    Analytics().OnBackToLastScreen();
    Analytics().OnFastMapUnlockClosed(cur_track->levelID, _timer);
    StopTimer();
    _timer = 0.0f;
}

}  // namespace kv
