/*
 * Fills the older finish screen and leads the player through it. `Init` writes the results,
 * credits and saves the race, and schedules the results panel and the replay. `SkipFinishResults`
 * goes on to the completed tasks, or straight to the actions when there are none, and `SkipTasks`
 * joins the same path. `OpenSessionSettings` chooses the action panel by the session's mode type,
 * and `Play` branches on that same value to start the next race. The panels read the hub's session
 * settings, which keep describing the finished race until `NextChampionshipStage` moves them on.
 */
#include "ui/race/legacy/finish_menu.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/legacy/fast_xp.h"
#include "progression/championships/championship_stage_select.h"
#include "progression/legacy/championship_prize.h"
#include "progression/tasks/tasks.h"
#include "race/race_info.h"
#include "ui/menus/legacy/map_and_settings_ui.h"
#include "ui/race/game_canvas.h"
#include "ui/race/legacy/championship_steps.h"
#include "ui/race/race_flow.h"
#include "ui/race/race_prepare_screen.h"
#include "ui/race/target_result_info.h"
#include "ui/widgets/background.h"
#include "ui/widgets/prize_pool.h"
#include "ui/widgets/tooltips.h"

namespace kv {

using namespace Shop;

namespace {

using ModeType = GameSessionSettings::ModeType;
using Screens = Words::ParameterScreenTypes;

constexpr float kResultsDelay = 0.4f;  ///< Real seconds, as is the next.
constexpr float kPanelDelay = 0.2f;
constexpr float kReplayDelay = 2.0f;  ///< Game seconds.

// Applies outside daily events and championships, which show a single target. `DrawRows` needs as
// many entries in both `TargetResultInfos` and the prepare screen's `resultInfos`.
int OpponentRows(GameModes mode) {
    return mode == GameModes::Time || mode == GameModes::Drift || mode == GameModes::Gymkhana ? 3 : 1;
}

}  // namespace

void FinishMenu::OnEnable() {
    // The event carries the menu that opened the video offer, so a video watched for another
    // opener leaves `_adShowed` alone.
    Listen(fastXP->OnVideoWatched, [this](const Ref<FinishMenu>& opener) {
        if (opener == this) AdWasWatched();
    });
}

void FinishMenu::Init(int playerResultPosition, int moneyPrize, int xpPrize, int driftPoints,
                      const LevelTargetResults& /*level*/, GameModes gameMode, int ChampionshipMoneyCount,
                      float playerResult, int ChampionshipXPCount) {
    _moneyPrize = moneyPrize;
    // Clears what an earlier showing left. If `actionsShown` stayed true, `OpenSessionSettings`
    // would return at once and no action panel would open.
    _adShowed = _adWasShowedForMoney = actionsShown = false;
    // Decided here and kept for `ShowChampionshipActions`, which runs only after the results and
    // tasks are dismissed.
    _championshipComplete =
        Hub().settings.isChampionshipMode() && ChampionshipMoneyCount > 0 && ChampionshipXPCount > 0;
    AdButton->interactable = true;
    background->SetBGColor(Background::ColorState::TransparentGrey, RaceFlow::kFadeSeconds);
    After(RealSeconds(kResultsDelay), [this] { finishResultsAnimation->Open(); });

    moneyPrizeCount->SetText(fmt::format("+{}", moneyPrize));
    xpPrizeCount->SetText(fmt::format("+{}", xpPrize));
    DrawBooster(xpPrize);
    PlayerResultInfo->Init(Hub().RaceInfo->GetPlayerResult(playerResult, playerResultPosition));
    DrawRows(playerResultPosition, gameMode);
    timeResultText->SetText(fmt::to_string(playerResult));
    driftResultText->SetText(std::to_string(driftPoints));

    if (Hub().settings.isDailyEventMode()) {
        // Places count from 0, so 0 is the win; the credit below uses the same test.
        Hub().dailyEventData.currentRace->completed = playerResultPosition == 0;
        Hub().SaveDailyEventData();
    }
    // The credit comes before `SaveProgress`, so that the save includes it.
    CreditRace(playerResultPosition == 0, xpPrize);
    Hub().SaveProgress();
    After(Seconds(kReplayDelay), [this] { StartReplay(); });
}

void FinishMenu::DrawBooster(int xpPrize) {
    // The boost adds the base XP once more: a prize of 120 shows "+120" while it is active and
    // "+0" otherwise.
    xpBoosterTime->SetText(fmt::format("+{}", Player().DoBoostActive() ? xpPrize : 0));
    // A countdown from an earlier call would go on writing the same text beside the new one.
    updateBoost.Stop();
    updateBoost = StartRoutine(CountBoosterDown());
}

// Checks the boost anew each real second, so the text changes to the "no booster" term within
// about a second of its end. Without a boost the loop is skipped and the term is set at once.
Routine FinishMenu::CountBoosterDown() {
    while (Player().DoBoostActive()) {
        xpBoosterBoostCount->SetText(Localization::Translate("Booster time") + "<br>" + Player().GetBoostTime());
        co_await RealSeconds(1.0f);
    }
    xpBoosterBoostCount->SetTerm("No active XP Booster");
}

void FinishMenu::DrawRows(int place, GameModes gameMode) {
    // Hides all rows first, since the branches below only switch rows on. The player's row is a
    // sibling of these, so its place serves as its index: place 1 puts it second.
    for (const auto& row : TargetResultInfos) row->Owner().SetActive(false);
    PlayerResultInfo->Owner().SetSiblingIndex(place);

    const GameManager& hub = Hub();
    if (hub.settings.isDailyEventMode()) {
        return DrawSingleTarget(place, fmt::to_string(hub.dailyEventData.currentRace->targetResult));
    }
    if (hub.settings.isChampionshipMode()) return DrawSingleTarget(place, hub.RaceInfo->GetCareerTopResult());

    ResultImage->sprite = ResultSprites.at(place);
    for (int i = 0; i < OpponentRows(gameMode); ++i) {
        TargetResultInfos.at(i)->Owner().SetActive(true);
        // Takes the text that the prepare screen already shows, so both screens agree to the
        // character; that screen's rows must be filled before this runs.
        TargetResultInfos[i]->Init(GameCanvas->racePrepareScreen->resultInfos.at(i)->result->GetText());
    }
}

void FinishMenu::DrawSingleTarget(int place, std::string target) {
    TargetResultInfos.at(0)->Owner().SetActive(true);
    TargetResultInfos[0]->Init(std::move(target));
    const int count = Count(ResultSprites);
    ResultImage->sprite = ResultSprites.at(Clamp(count - place, count - 2, count - 1));
}

// The button stays disabled until the next `Init`, so the offer is taken once for each finish.
void FinishMenu::ShowExtraMoneyPaid() {
    prizePool->ShowMoneyPrize(prizeIcon->ScreenPosition());
    AdButton->interactable = false;
}

void FinishMenu::AddBooster() {
    // Passing `this` is what lets the listener in `OnEnable` recognise the video as its own.
    fastXP->Open(this);
}

void FinishMenu::SkipFinishResults() {
    finishResultsAnimation->Close();
    tasks->InitTasks();
    // `InitTasks` runs before the count is taken. A count of 0 skips the tasks panel; otherwise
    // the player leaves it through `SkipTasks`.
    if (tasks->CheckTasks() == 0) return OpenSessionSettings();

    tasks->ShowCompleted();
    After(RealSeconds(kPanelDelay), [this] { tasks->Animation->Open(); });
    RaceFlow::ReportScreen(Screens::tasks_game);
}

void FinishMenu::SkipTasks() {
    tasks->Animation->Close();
    OpenSessionSettings();
}

void FinishMenu::OpenSessionSettings() {
    // Once only, since showing a championship's prize also pays it.
    if (std::exchange(actionsShown, true)) return;
    // Only the opening is delayed: the switch below fills the action panel at once, so its content
    // is in place before it appears.
    After(RealSeconds(kPanelDelay), [this] { optionsResultsAnimation->Open(); });
    RaceFlow::ReportScreen(Screens::finish_actions);
    switch (Hub().settings.modeType) {
        case ModeType::DailyEvent: return ShowDailyEventActions();
        case ModeType::Career: return ShowChampionshipActions();
        case ModeType::Sandbox: return ShowOfflineActions();
        default: return;
    }
}

void FinishMenu::ShowDailyEventActions() {
    // Returns before the next race is offered, so tickets are checked only when the stage still
    // has races to run.
    if (Hub().dailyEventData.stage.isStageComplete()) return ShowStageComplete();
    DailyEventAction->SetActive(true);
    CheckTickets();
}

void FinishMenu::ShowChampionshipActions() {
    const GameSessionSettings& session = Hub().settings;
    if (_championshipComplete) {
        ChampionshipWinAction->SetActive(true);
        return championshipPrize->Show(session);
    }

    // In a championship that was won before, `Play` leads to this stage again.
    const int next = ChampionshipSteps::NextStage(session);
    // With stages won, won and open, `next` is 2 and the card shows the third. With all of them
    // won it is -1 and the card falls back to the stage just raced, which `EnterNextStage` also
    // leaves in place.
    const auto& stage = session.championship->ChampionshipRaces.at(next >= 0 ? next : session.ChampionshipStageId);
    const StageMode mode = StageMode::Of(stage.gameMode);
    ChampionshipAction->SetActive(true);
    auto& card = *ChampionshipAction->FindInChildren<ChampionshipLevel>();
    card.Setup(stage.map->LevelNameString, GetSpriteForGameMode(stage.gameMode), stage.map->LevelImage(), stage.Done);
    card.modeName->SetTerm(std::string(mode.term));
    card.targetResult->SetText(
        GetTargetResultForGameMode(stage.gameMode, stage.map->GetTargetResult(stage.gameMode, stage.difficulty)));
    card.Tooltip->term = mode.infoTerm;
}

// Describes the race just run, because `Play` restarts it in this mode type.
void FinishMenu::ShowOfflineActions() {
    const GameSessionSettings& session = Hub().settings;
    const auto& card = *OfflineAction->FindInChildren<MapAndSettingsUI>();
    card.MapName->SetText(session.currentLevel->LevelNameString);
    card.MapImage->sprite = session.currentLevel->LevelImage();
    card.RallyImage->Owner().SetActive(session.currentLevel->LevelHasOffroad);
    card.GameMode->SetTerm(session.nameTerm);
    card.GameModeImage->sprite = session.modeSprite;
    OfflineAction->SetActive(true);
}

Sprite FinishMenu::GetSpriteForGameMode(GameModes mode) const {
    return GameModesSprites.at(StageMode::Of(mode).listSprite);
}

std::string FinishMenu::GetTargetResultForGameMode(GameModes mode, float target) {
    // Where place decides, the numeric target is ignored and first place is shown as the goal.
    return StageMode::Of(mode).decidedByPlace ? "# 1" : fmt::to_string(target);
}

void FinishMenu::Play() {
    switch (Hub().settings.modeType) {
        case ModeType::DailyEvent: return NextDailyEventRace();
        case ModeType::Career: return NextChampionshipStage();
        default: return Restart();
    }
}

void FinishMenu::NextChampionshipStage() {
    GameManager& hub = Hub();
    ShowInterstitial();
    // The session has to name the new stage before the results are updated and the scene is
    // loaded, as neither call is told which stage to use.
    ChampionshipSteps::EnterNextStage(hub.settings);
    hub.RaceInfo->UpdateResults();
    hub.fade->SetBGColor(Background::ColorState::Dark, RaceFlow::kFadeSeconds);
    hub.ShowLoading();
    hub.LoadScene();
}

}  // namespace kv
