#pragma once

#include <array>
#include <string_view>

#include "core/game_modes.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class Button;
class GameUI;
class Image;
class PanelTween;
class Text;

/// The older race canvas's card before a race: the mode and its target, between the camera and control settings.
class GameModeTooltip final : public Component {
public:
    void ShowTooltip(GameModes gameMode, std::string_view targetResult);
    /// Sends the side panels away again.
    void OnTap() { ToggleSidePanels(); }
    void OnTooltipFinishedIntro();
    void HideTooltip();

    Ref<GameUI> gameUI;
    Ref<Image> ModeIcon;
    Ref<Text> ModeName, ModeDescription;
    Ref<Button> Tap;
    Ref<PanelTween> CameraModes, ControlsSettings;
    std::array<Sprite, 9> GameModesSprites;  ///< Bet, Chase, Circle, Drag, Drift, Duel, Free, Gymkhana, Time.

private:
    /// The modes in which the player does not steer have none.
    void ToggleSidePanels() const;

    GameModes selectedGameMode = GameModes::Time;
};

}  // namespace kv
