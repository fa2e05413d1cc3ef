#pragma once

#include "garage/shop/timed_popup.h"

namespace kv {

class Image;
class MapSelect;
class Text;
struct LevelTargetResults;

/// The pop-up that sells a track for crystals before the player's level opens it.
class FastUnlockTrack final : public TimedPopup {
public:
    Ref<MapSelect> mapSelect;
    Ref<Text> Header;
    Ref<Text> body;
    Ref<Text> price;
    Ref<Text> targetPlayerLevel;
    Ref<Image> trackPreview;
    const LevelTargetResults* cur_track = nullptr;

    /// `track` is an entry of the level catalogue.
    void Open(const LevelTargetResults& track);
    /// Hands the track to the map selection, which closes this pop-up and takes the payment.
    void PayToUnlock();
    void Close();
};

}  // namespace kv
