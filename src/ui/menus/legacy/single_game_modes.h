#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class GarageUI;
class PanelTween;

/// The older list of single-player modes, which also offers free training.
class SingleGameModes final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    std::array<Sprite, 9> modeSprites;  ///< By `ModeChoice::listSprite`.

    /// Opens the tracks of the named mode; for any other name, those of the last mode.
    void SelectGameMode(std::string_view gameMode);
};

}  // namespace kv
