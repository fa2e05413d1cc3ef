#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/game_modes.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class Championship;
class ChampionshipLevel;
class ChampionshipMenu;
class GameLevels;
class Garage;
class PanelTween;
class RectTransform;
class Text;

/// The older garage's way to a race: panels for the kind of game, the mode, the level and the championships.
class LevelSelect final : public Component {
public:
    enum class State { Garage, GameMode, Level, Carrier, RaceMode, Custom, ChampionshipLevel };

    // clang-format off
    /// The older version's tracks.
    enum class Levels {
        Desert_1, Desert_2, Desert_3, Offroad, Drag_1, Drag_2, Gymkhana, Gymkhana_2, Offroad_snow, Drift_1, Drift_2,
        Drift_3, Drag_Offroad, Gymkhana1, Gymkhana2, Drift_4, Gymkhana3, Desert_4, Gymkhana4, Circle1, City1,
    };
    // clang-format on

    State currentState = State::Garage;
    Ref<RectTransform> LevelsContent;  ///< Its object also carries a tween.
    Ref<PanelTween> tween;             ///< Of the whole picker.
    Ref<PanelTween> globalFade;
    Ref<PanelTween> GameModeTween;
    Ref<PanelTween> RaceModesTween;
    Ref<PanelTween> CarrerFadeTween;
    Ref<PanelTween> LevelsTween;
    Ref<PanelTween> LowXPPopup;
    Ref<PanelTween> WrongVehiclePopup;
    Ref<PanelTween> ChampionshipLevelsTween;
    std::vector<Ref<ChampionshipLevel>> championshipLevels;
    Ref<Text> WrongCarClassText;
    Ref<kv::ChampionshipMenu> ChampionshipMenu;
    std::array<Sprite, 8> GameModesSprites;  ///< Any other mode, Duel, Drift, Bet, Gymkhana, Time, Circle, Chase.
    Ref<GameLevels> levelsManager;

    void ShowGameModes();
    /// 0 is the championships, 1 the single races.
    void SelectGameMode(int mode);
    /// A name that is no mode's lists the levels of the last mode.
    void SelectGameMode(std::string_view name);
    void OnLevelSelected() { currentState = State::Custom; }
    void BackAction();

    void OpenChampionship(Championship& championship);
    void OpenCarForChampionship();
    /// `levelId` is the index of the stage.
    void LoadChampionshipLevel(int levelId);

    Sprite GetSpriteForGameMode(GameModes mode) const;
    /// Covers the screen. The fade's end is bound to `LoadLevel`.
    void PlayGame();
    void LoadLevel();

    // Nothing reads these.
    Ref<PanelTween> LowMoney;
    Ref<Object> DifficultSlider;
    Ref<Text> PriceToPlayText;
    Ref<Garage> garage;
    bool inCarrier = false;

private:
    /// Toggles both tweens: one panel leaves and another comes.
    void Move(State state, PanelTween& first, PanelTween& second);

    Ref<Championship> currentChampionship;
};

}  // namespace kv
