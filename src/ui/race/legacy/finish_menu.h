#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_modes.h"
#include "engine/ui/sprite.h"
#include "progression/championships/stage_mode.h"
#include "ui/race/finish_screen.h"
#include "ui/race/legacy/zone_replay.h"

namespace kv {

class Background;
class Button;
class ChampionshipPrize;
class FastXP;
class GameCanvas;
class Image;
class PanelTween;
class PrizePool;
class RectTransform;
class TargetResultInfo;
class Tasks;
struct LevelTargetResults;

/// The older finish screen: the results, the completed tasks and then the ways on, over a replay of the race.
class FinishMenu final : public FinishScreen {
public:
    /// Opens the results, and credits the race. The championship's two prizes are above 0 once it is won.
    void Init(int playerResultPosition, int moneyPrize, int xpPrize, int driftPoints, const LevelTargetResults& level,
              GameModes gameMode, int ChampionshipMoneyCount, float playerResult, int ChampionshipXPCount);
    void SkipFinishResults();
    void SkipTasks();
    /// The next daily race, the next stage, or else the same race again.
    void Play();
    void AddBooster();
    void AdWasWatched() { _adShowed = true; }
    Sprite GetSpriteForGameMode(GameModes mode) const;
    static std::string GetTargetResultForGameMode(GameModes mode, float target);

    // The replay (finish_menu_replay.cpp)
    /// Does nothing on a track without replay zones.
    void StartReplay();
    void NextCamReplay();
    void PrevCamReplay();
    void ContinueReplayCarousel() { showReplayCarousel = true; }
    void PauseReplayCarousel() { showReplayCarousel = false; }
    /// The results give way to the overview panels, until `CloseReplay`.
    void ShowReplay();
    void CloseReplay();
    void ShowOverview();

    Ref<kv::GameCanvas> GameCanvas;
    Ref<PrizePool> prizePool;
    Ref<RectTransform> prizeIcon;  ///< Where the video's cash flies from.
    Ref<Background> background;
    Ref<Button> AdButton;
    std::array<Sprite, StageMode::kSpriteCount> GameModesSprites;  ///< By `StageMode::listSprite`.
    Ref<PanelTween> finishResultsAnimation;
    Ref<Tasks> tasks;
    Ref<PanelTween> optionsResultsAnimation;  ///< Holds the action panels.
    Ref<Text> moneyPrizeCount, xpPrizeCount;
    Ref<Text> timeResultText, driftResultText;
    Ref<Text> xpBoosterBoostCount;                         ///< The booster's time,
    Ref<Text> xpBoosterTime;                               ///< and the XP that it adds.
    std::vector<Ref<TargetResultInfo>> TargetResultInfos;  ///< The opponents or targets.
    Ref<TargetResultInfo> PlayerResultInfo;                ///< Their sibling.
    Ref<Image> ResultImage;
    std::vector<Sprite> ResultSprites;  ///< By place.
    Ref<ChampionshipPrize> championshipPrize;
    Ref<FastXP> fastXP;
    Ref<Object> OfflineAction;       ///< Holds a `MapAndSettingsUI`.
    Ref<Object> ChampionshipAction;  ///< Holds a `ChampionshipLevel`.
    Ref<Object> ChampionshipWinAction, DailyEventAction;

    // Nothing reads these.
    Ref<Text> winStatusText;
    Ref<Object> ContinueButtonGO, RestartButtonGO, OnlineAction;
    Ref<PanelTween> tasksAnimation, actionsAnimation;

private:
    void OnEnable() override;
    void ShowExtraMoneyPaid() override;
    float TicketClock() const override { return Time::RealNow(); }

    void DrawBooster(int xpPrize);
    Routine CountBoosterDown();
    void DrawRows(int place, GameModes gameMode);
    void DrawSingleTarget(int place, std::string target);

    void OpenSessionSettings();
    void ShowDailyEventActions();
    void ShowChampionshipActions();
    void ShowOfflineActions();
    void NextChampionshipStage();

    Routine Carousel();

    bool _championshipComplete = false;
    bool showReplayCarousel = false;  ///< The carousel may change the camera.
    ZoneReplay replay;
    RoutineHandle carousel;
    RoutineHandle updateBoost;
    bool actionsShown = false;
};

}  // namespace kv
