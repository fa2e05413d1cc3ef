#pragma once

#include <vector>

#include "core/game_modes.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class Career;
class Championship;
class Image;
class Text;

/// The panel beside the map: what a championship suggests and pays, and the ways to play or skip it.
class ChampionshipMenu final : public Component {
public:
    struct LevelPreview {
        Ref<Object> obj;
        Ref<Image> levelIcon;
        Ref<Object> isDoneStatus;
    };

    Ref<Career> career;
    Ref<Image> ChampionshipIcon;
    Ref<Text> ChampionshipName;
    Ref<Object> prize;
    Ref<Object> PlaySkipButton;
    Ref<Object> PlayButton;
    Ref<Text> MoneyPrize, XPPrize, CarClass, PlayerLevel, CrystalsPrice, StagesProgress;
    Ref<Image> CarClassBackground, PlayerLevelBackground;
    Ref<Image> CarClassIcon;   ///< The class as the garage shows it.
    Color HeaderColorOK;       ///< Under black text.
    Color HeaderColorProblem;  ///< Under white text.
    std::vector<LevelPreview> levelsPreview;
    std::vector<Sprite> GameModeSprites;  ///< By `StageMode::menuSprite`.

    void UpdateMenu(Championship& championship);
    /// Opens the stage list.
    void PlayChampionship();
    /// For crystals, opens what depends on it. It stays playable.
    void SkipChampionship();
    Sprite GetSpriteForMode(GameModes mode) const;

    // Nothing in the game uses these.
    void SetVisible() { inAction = !inAction; }
    void HideOnTap() {}
    bool inAction = false;
    Event<> CrystalsPageEvent;

private:
    void ShowRequirements() const;
    void ShowStages() const;

    int skipPriceCrystals = 0;
    Ref<Championship> currentChampionship;
};

}  // namespace kv
