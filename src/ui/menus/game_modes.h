#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {
class GarageUI;
class ScreenFadeAnimation;
}  // namespace kv

namespace kv::Menus {

/// The game-mode picker on the home screen's second tab.
class GameModes final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<ScreenFadeAnimation> Animation;
    std::array<Sprite, 9> modeSprites;  ///< By `ModeChoice::homeSprite`.
    Ref<Object> IvitesButton;           ///< Nothing reads this.

    /// Opens the tracks of the named mode; for any other name, those of the last mode.
    void SelectGameMode(std::string_view gameMode);
    /// Goes straight to that layout of the mountain map.
    void Random(std::string_view preset);
};

}  // namespace kv::Menus
