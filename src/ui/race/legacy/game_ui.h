#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_modes.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "progression/championships/stage_mode.h"
#include "ui/race/legacy/zone_replay.h"

namespace kv {

class ButtonState;
class CamFollow;
class ChampionshipLevel;
class CustomController;
class GameLevels;
class GameManager;
class GameModeTooltip;
class GIFPlayer;
class Image;
class MainPanel;
class PanelTween;
class PurchaseButton;
class RectTransform;
class RPM;
class Slider;
class Text;
class Toggle;
struct Product;

/// The older race canvas, from the starting lights through the finish panel to the way out of the track. The race
/// manager never calls it: a scene that carries it binds its operations, `AwakeMe` first.
class GameUI final : public Component {
public:
    /// A row of the results board.
    struct ResultInfoPanel {
        enum class ResultIconType { Time, DriftPoints, GymkhanaPoints };

        std::string name;
        std::string result;
        bool isWinner = false;
        bool isPlayer = false;
        ResultIconType icon = ResultIconType::Time;
    };

    void AwakeMe();
    /// Real seconds.
    void ToggleAfter(float seconds, const Ref<PanelTween>& tween);

    // The race
    void PlayerIsReady();
    /// Lights the starting lights, and starts the race with the last.
    void WaitForSignal() { StartRoutine(RunSignals()); }
    /// `points` is the running total; the toast shows what was gained since it last closed.
    void NewTrick(int trick, float points);
    void NewFoul(std::string points);
    void ShowHealth();
    /// 0..100.
    void GetDamage(float newHealth) { vehicleHealth = newHealth; }
    void SelectAnotherCarInBetMode(bool left);
    void SetBetMoneyCount(int count);
    void SetupResultIcon(GameModes gm);

    // The pause, its photo view and its settings
    void Pause(bool isOn);
    void ToggleOverview(bool isOn);
    void ChangingFOV(bool on);
    void SetFOV(float newFOV);
    void ShareFromOverview() { StartRoutine(TakeScreenshot()); }
    void ApplyControls();
    void ChooseTimeOfDay(int i);
    void SetGameDifficult(float d);

    // The finish panel (game_ui_finish.cpp)
    /// Credits the race. `raceResults` holds the player's row and then the rival's. A championship's prize is
    /// offered first, and the panel waits until it is taken.
    void ShowFinishUI(const std::vector<ResultInfoPanel>& raceResults, bool doUsingBoosters, int moneyPrize,
                      int XPPrize, int DriftPoints, bool IsPlayerWinner, bool GiveChampionshipPrize, bool keepGhost);
    void GetChampionshipPrize() { TakeChampionshipPrize(1); }
    void DoubleChampionshipPrize(const Product& product);
    /// A video pays the cash twice more, once.
    void WatchVideoToDoubleMoney();
    void NextCamReplay();
    void PrevCamReplay();
    void ContinueReplayCarousel() { showReplayCarousel = true; }
    void PauseReplayCarousel() { showReplayCarousel = false; }
    void GIFWasOpened();
    void UpdateResultsBoard(std::vector<ResultInfoPanel> board) { results = std::move(board); }

    // The ways out (game_ui_exit.cpp). Each fades the screen, and the fade's end runs `FadeAction`.
    /// Now and then it first asks, once, to switch adverts on.
    void Restart();
    void EnableAdsInGame();
    /// In the session's game mode, not in the stage's.
    void LoadChampionshipLevel(int i);
    /// The level list has put its track into the session.
    void PlayAnotherMap();
    void BackToGarage();
    void FadeAction();
    void OpenGameModeSettings();
    void BackFromGameModes();
    void CloseStore(bool isOn);
    void OpenTasks() { inGameModeSettings = false; }

    // These do nothing.
    void UpdateInGameTasks() {}
    void CheckEffectsIsWorking(float /*timeToStart*/) {}
    void UpdateOpponentTime(float /*time*/, int /*pos*/) {}
    void UpdateResultsBoard() {}
    void Upload(const Action& /*action*/) {}

    Ref<CustomController> controller;
    Ref<LevelManager> lm;
    Ref<MainPanel> mainPanel;
    Ref<Slider> FOV;

    // The race
    Ref<Object> BetUI;  ///< Carries a tween.
    Ref<PanelTween> Signals, PauseButton, Result;
    std::vector<Ref<Image>> GreenLights;
    Color green;
    Ref<Image> resultIcon;
    std::array<Sprite, 3> resultIcons;  ///< Drift points, gymkhana points, time.
    Ref<PanelTween> TrickNotif, FoulNotif;
    Ref<Text> TrickPointsText, FoulPointsText;
    float lastFoulTime = 0.0f;  ///< Game time.
    Ref<Image> HealthImage;     ///< Its parent carries an image too.

    // The finish panel
    Ref<PanelTween> Finish, DoubleMoneyButton;
    Ref<Text> WinStatus, PlayerTimeFinish, TargetTimeFinish, CarNameFinishPanel;
    Ref<Text> TotalXP, TotalMoney, BoosterCount, DoubleMoneyText;
    Ref<Image> RaceTypePointsIcon;
    Ref<ButtonState> Again;          ///< State 1: the next stage.
    Ref<ButtonState> LevelSettings;  ///< State 1: the stage list.
    Ref<PanelTween> ChampionshipPrize;
    Ref<Text> ChampionshpXPPrize, ChampionshipMoneyPrize;
    Ref<Image> ChampionshipIcon;
    Ref<PurchaseButton> DoublePrizeButton;
    std::vector<Ref<GifZone>> replayZones;
    Ref<Object> replayButton;  ///< Its first two children step through the cameras.

    // The ways out
    Ref<PanelTween> Fade, EnableAds;
    Ref<PanelTween> GameModeSettingsFade, ChampionshipLevelsTween, BackToFinishButton;
    std::vector<Ref<ChampionshipLevel>> championshipLevels;
    std::array<Sprite, StageMode::kSpriteCount> gameModeSprites;  ///< By `StageMode::menuSprite`.
    Ref<GameLevels> levelsManager;

    // Nothing reads these.
    Ref<Object> SmallGif;
    Ref<Slider> Difficult;
    Ref<Image> SlomoFade, TasksProgressFill;
    Ref<RPM> rpmPanel;
    Ref<Text> GameResultText;
    Ref<PanelTween> RespawnFade, SloMoFade, RestartButton, BackToGarageButton;
    std::vector<Ref<Object>> ResultInfo;
    std::function<void(Object&)> PrizePrefab;
    Ref<RectTransform> PrizePosition, ReplayerGif;
    Sprite BrakeIcon, HandBrakeIcon, Winner, XPBooster150, XPBooster200, XPBosster250, DoubleMoney, Drift, TimeIcon;
    std::vector<Ref<Toggle>> timeOfDayToggles;
    Ref<GameModeTooltip> gameModeTooltip;
    Ref<GIFPlayer> gifPlayer;

private:
    void OnEnable() override;
    void OnControlsChanged(float value);
    CamFollow& Rig() const;
    Sprite GetSpriteForMode(GameModes mode) const;

    Routine RunSignals();
    Routine LightUp(Ref<Image> light);
    bool KeepsToast(float since) const;
    Routine ShowTrick();
    Routine ShowFoul();
    Routine FollowHealth();
    Routine TakeScreenshot();

    void OfferChampionshipPrize();
    void TakeChampionshipPrize(int times);
    void DrawResults(const std::vector<ResultInfoPanel>& raceResults, bool won);
    void DrawWaysOn(bool won);
    Routine CheckConnection();
    Routine CountBoosterDown(float extraXp);
    void DoubleAction();
    void StartReplay();

    bool AsksForAdverts() const;
    void Leave(bool forRace);
    void ShowStages();

    Ref<GameManager> gameManager;

    float vehicleHealth = 0.0f;
    RoutineHandle healthBar;
    bool TrickUpdating = false;
    float lastTrickTime = 0.0f;    ///< Game time.
    float lastTrickPoints = 0.0f;  ///< The total when the toast last closed.
    float currentTrickPoints = 0.0f;
    bool FoulShowing = false;
    std::string currentFoulPoints;

    int mPrize = 0;  ///< The race's cash.
    bool WasDoubled = false;
    bool championshipPrizeOwed = false;
    bool doHaveNetConnection = false;
    ZoneReplay replay;

    bool PlayNextChampionshipLevel = false;  ///< `Restart` leads to the next stage.
    bool restartScene = false;               ///< `FadeAction` loads the session's race, and not the garage.
    bool notifwasshowen = false;             ///< The question about adverts is not to be asked any more.
    bool JustEnabledAds = false;
    bool inGameModeSettings = false;

    // Nothing reads these.
    std::vector<ResultInfoPanel> results;
    bool saveGhost = false;
    bool showReplayCarousel = true;
};

}  // namespace kv
