#pragma once

#include "engine/scene/component.h"

namespace kv {

class Image;
class MapSelect;
class PanelTween;
class Text;
struct LevelTargetResults;

/// The unlock dialog that `FastUnlockTrack` replaced. Its text is not translated.
class UnlockTrack final : public Component {
public:
    Ref<MapSelect> mapSelect;
    Ref<PanelTween> animation;
    Ref<Text> Header;
    Ref<Text> body;
    Ref<Text> price;
    Ref<Image> trackPreview;
    const LevelTargetResults* cur_track = nullptr;

    void Unlcok(const LevelTargetResults& track);
    void Cancel();
    void PayToUnlock();
};

}  // namespace kv
