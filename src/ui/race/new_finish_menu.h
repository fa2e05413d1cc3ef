#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_modes.h"
#include "engine/ui/sprite.h"
#include "ui/race/finish_screen.h"

namespace kv {

class Button;
class GameCanvas;
class Image;
class ScreenFadeAnimation;
class Tasks;
class Text;
class TextIconPanel;
struct AllLevels;
struct CareerSeasonMission;

/// The finish screen: it shows the result, records cups and daily races, pays and saves, and leads on. Its object
/// stays active while `menu` is closed.
class NewFinishMenu final : public FinishScreen {
public:
    /// Once for each race. The last two are the prize of a championship that this race has completed.
    void Show(int _playerPosition, int moneyPrize, int xpPrize, int championshipMoney = 0, int championshipXp = 0);
    /// Writes what a place takes into its row of `cupsLayout`.
    void SetCupTarget(int place, std::string text);

    void OpenResultsPage(bool active);
    void OpenTasksPage(bool active);
    void OpenParametersPage(bool active);

    /// The next mission, the next daily race, or else the same race again.
    void GreenButtonAction();

    Ref<GameCanvas> gameCanvas;
    Ref<ScreenFadeAnimation> menu;
    Ref<ScreenFadeAnimation> ResultsPage, TasksPage, ParametersPage;
    Ref<ScreenFadeAnimation> last;  ///< The page that is open, or about to be.
    int playerPosition = 0;         ///< 0 is first.

    // The result
    Ref<Text> winState;
    Ref<Text> resultText;
    Ref<Image> scoreIcon, winStateIcon;
    Sprite timeicon, drifticon, checkIcon, crossIcon;
    Ref<Object> celebration;  ///< Shown for a win.
    Ref<Object> cupsLayout;   ///< A row for each place, whose children are its highlight, its trophy and its target.
    std::vector<Ref<Object>> cups;                    ///< The trophies of a career mission,
    std::vector<Ref<Object>> medals;                  ///< and those of a free race.
    Ref<Object> TargetResult, TargetResultCompleted;  ///< Of a daily race.
    Ref<Text> targetResultText;

    // The prizes
    Ref<Text> currentPlayerLevel, nextPlayerLevel, curXP;
    Ref<Text> plusXP, plusCash;
    Ref<Image> XPprogress, XPplusProgress;  ///< Before and after the prize.
    Ref<Object> levelUpMark;
    Ref<Text> bonusTitle, bonusPrize;  ///< For new cups or a championship; their parent is hidden until then.
    Ref<Button> AddX3Button;
    Ref<Text> cashCounter, crystalCounter;  ///< What the player has.
    Ref<Tasks> tasks;
    Ref<Text> tasksCount;  ///< On a badge, which is on the tasks page's tab.

    // The next race
    const AllLevels* allLevels = nullptr;
    Ref<TextIconPanel> mode, map;
    Ref<Object> DailyEventAction, DailyEventNotification;

private:
    void OnStart() override;
    void OnEnable() override;

    bool Won() const { return playerPosition == 0; }
    void DrawResult();
    void DrawExperience(int xpCredited, int levelBefore, int experienceBefore);
    void DrawWallet();
    void DrawTasks();
    void DrawTasksBadge();
    void DrawCups();
    void OpenPage(ScreenFadeAnimation& page, float delay);
    Routine Present(bool levelledUp);

    /// Gives the cash that new cups are worth.
    int RecordMission();
    void RecordDailyRace();
    void CreditChampionship(int money, int xp);
    void ShowBonus(std::string titleTerm, std::string prize);
    void ShowExtraMoneyPaid() override;
    void FlyCash();

    /// Of the season's missions that lack a cup, the first with the fewest; null when none is left.
    static const CareerSeasonMission* NextMission();
    static bool CompareMissionsByCaps(const CareerSeasonMission& a, const CareerSeasonMission& b);
    void DrawNext();
    void DrawNextLevel(GameModes gameMode, std::string_view trackID);
    void NextCareerMission();

    RoutineHandle pageOpening;
};

}  // namespace kv
