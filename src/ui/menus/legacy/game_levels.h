#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kv {

class GameUI;
class Level;
class LevelSelect;
class PanelTween;
class RectTransform;
class Text;
class Toggle;
struct AllLevels;
struct GameSessionSettings;

/// The older level list, of the older level screen and the older race canvas. A track above the player's level
/// costs cash, for one race.
class GameLevels final : public Component {
public:
    Ref<PanelTween> tween;
    Ref<PanelTween> LowMoney;
    const kv::AllLevels* AllLevels = nullptr;
    Builder LevelPrefab;  ///< Gives the object a `Level`.
    std::vector<Ref<Level>> levels;
    bool inGarage = false;  ///< It is under a `LevelSelect`, and else under the race canvas.
    Ref<Toggle> Option1;
    Ref<Toggle> Option2;
    Ref<Text> XPPrize;
    Ref<Text> MoneyPrize;
    Ref<Text> TargetText;
    Ref<Object> DifficultSlider;
    Ref<Text> PriceToPlayText;  ///< Its parent holds the play button's caption.
    Ref<RectTransform> LevelPosition;
    Ref<RectTransform> LevelsContent;  ///< Its first child is not a tile.

    Ref<LevelSelect> levelSelect;
    Ref<GameUI> gameUI;
    bool customLevelSelecting = false;  ///< A tile has been chosen, and its options are shown.
    GameSessionSettings* SessionSettings = nullptr;
    int currentLevel = 0;

    void CreateLevels();
    void ChooseMode(int gameMode, GameSessionSettings& session);
    void SelectLevel(int id);
    Level& GetCurrentLevel() const;
    void Play();

    /// Changes the prizes that are shown, not those that are paid.
    void SetDifficult(float value);
    void SetTimeOfDay(int i);
    void Option1Action(bool on);
    void Option2Action(bool on);

    void useMyShadow(bool /*on*/) {}
    void useGhostBot(bool /*on*/) {}
    void usePhysicsBot(bool /*on*/) {}

private:
    void OnStart() override;
    void ShowPrizes(int money, int xp);
    void ShowModeOptions();
    std::string TargetLine() const;
    void StartLoading();
};

}  // namespace kv
