#pragma once

#include "engine/scene/component.h"

namespace kv {

class Image;
class Text;

/// The widgets that name a track and a mode on the older finish screen.
class MapAndSettingsUI final : public Component {
public:
    Ref<Text> MapName;
    Ref<Image> MapImage;
    Ref<Image> RallyImage;  ///< Shown for an off-road track.
    Ref<Text> GameMode;
    Ref<Image> GameModeImage;
};

}  // namespace kv
