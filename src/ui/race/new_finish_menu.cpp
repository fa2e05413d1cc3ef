/*
 * Fills the finish menu and credits the race that it reports. `Show` draws the result, records a
 * mission or daily race, pays, saves, and only then draws the experience and the wallet, which
 * therefore show what the player holds after payment. `Present` then plays the opening, the sounds
 * and the flying cash in real time. The pages take turns through `last` and `pageOpening`, and
 * later changes of money or crystals redraw the wallet through listeners.
 */
#include "ui/race/new_finish_menu.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "core/saturating.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/tasks/tasks.h"
#include "race/game_mode.h"
#include "race/level_manager.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/race/game_canvas.h"
#include "ui/widgets/screen_fade_animation.h"

namespace kv {

namespace {

using ModeType = GameSessionSettings::ModeType;

// Real seconds.
constexpr float kMenuDelay = 0.4f;
// Longer than `kMenuDelay`, so the first page opens 0.2 s after the menu and not before it.
constexpr float kFirstPageDelay = 0.6f;
constexpr float kPageDelay = 0.4f;
constexpr float kFanfareTime = 0.9f;  ///< From the menu's opening until the cash flies, and again until a new level.

// The children of a row of `cupsLayout`.
constexpr int kHighlight = 0;
constexpr int kTarget = 2;

}  // namespace

void NewFinishMenu::Show(int _playerPosition, int moneyPrize, int xpPrize, int championshipMoney, int championshipXp) {
    GameManager& hub = *GameManager::Access;
    const ModeType kind = hub.settings.modeType;
    // These three are read before anything is paid; afterwards the old level and XP could not be
    // recovered for the comparison.
    const int levelBefore = hub.Player.GetLevel();
    const int experienceBefore = hub.Player.GetExperience();
    const int totalBefore = hub.Player.totalExperience;
    playerPosition = _playerPosition;

    DrawResult();
    plusCash->SetText(fmt::format("+{}", moneyPrize));
    OpenPage(*ResultsPage, kFirstPageDelay);
    DrawTasks();
    if (kind == ModeType::Sandbox || kind == ModeType::CareerNew) DrawCups();
    // A mission's own cash joins the race's: 500 and 200 make 700. This sum decides whether cash
    // flies and whether `AddX3Button` can be pressed.
    _moneyPrize = SaturatingAdd(moneyPrize, kind == ModeType::CareerNew ? RecordMission() : 0);
    if (kind == ModeType::DailyEvent) RecordDailyRace();
    DrawNext();

    CreditRace(Won(), xpPrize);
    // Measured between the two credits, so the championship's XP stays out of the figure: a total
    // going from 1000 to 1300 shows "+300".
    const int xpCredited = hub.Player.totalExperience - totalBefore;  // With the booster's share.
    CreditChampionship(championshipMoney, championshipXp);
    hub.SaveProgress();
    DrawExperience(xpCredited, levelBefore, experienceBefore);

    AddX3Button->interactable = _moneyPrize > 0;
    DrawWallet();
    // Compared after both credits, so a level reached through the championship's XP counts too.
    StartRoutine(Present(hub.Player.GetLevel() > levelBefore));
}

// Counted from `Show`, the menu opens at 0.4 s, the cash flies at 1.3 s and the level sound plays
// at 2.2 s. A race without cash keeps the same timing.
Routine NewFinishMenu::Present(bool levelledUp) {
    levelUpMark->SetActive(levelledUp);
    co_await RealSeconds(kMenuDelay);
    menu->OpenClose();
    SoundPalette::PlaySound(Won() ? Sounds::kRaceWon : Sounds::kRaceLost);
    co_await RealSeconds(kFanfareTime);
    if (_moneyPrize > 0) FlyCash();
    co_await RealSeconds(kFanfareTime);
    if (levelledUp) SoundPalette::PlaySound(Sounds::kLevelUp);
}

void NewFinishMenu::SetCupTarget(int place, std::string text) {
    const std::vector<Object*>& rows = cupsLayout->Children();
    // A place without a row is ignored. A row that exists needs at least three children, with a
    // text on the third.
    if (HasIndex(rows, place)) rows[place]->Children()[kTarget]->Get<Text>().SetText(std::move(text));
}

// Nothing happens on false, because `OpenPage` itself closes the page being left.
void NewFinishMenu::OpenResultsPage(bool active) {
    if (active) OpenPage(*ResultsPage, kPageDelay);
}

void NewFinishMenu::OpenTasksPage(bool active) {
    if (active) OpenPage(*TasksPage, kPageDelay);
}

void NewFinishMenu::OpenParametersPage(bool active) {
    if (!active) return;
    OpenPage(*ParametersPage, kPageDelay);
    const GameManager& hub = *GameManager::Access;
    // The message waits for this page, and appears only when the daily event's stage is complete.
    if (hub.settings.isDailyEventMode() && hub.dailyEventData.stage.isStageComplete()) ShowStageComplete();
}

/// A page that is still waiting to open gives way, so that quick taps never leave two open.
void NewFinishMenu::OpenPage(ScreenFadeAnimation& page, float delay) {
    if (last && last->isOpen) last->OpenClose();
    last = page;
    // The callback toggles whatever `last` is when it fires. If an earlier timer were left
    // running, the two would open the new page and close it again.
    pageOpening.Stop();
    pageOpening = After(RealSeconds(delay), [this] { last->OpenClose(); });
}

void NewFinishMenu::OnStart() {
    // A daily reset that is due happens now, and not after this race has been counted.
    tasks->InitTasks();
    tasks->CheckTasks();
}

void NewFinishMenu::OnEnable() {
    Listen(tasks->OnPrizeTaken, &NewFinishMenu::DrawTasksBadge);
    // The amount passed is ignored: `DrawWallet` reads both balances from the profile.
    Listen(GameManager::onMoneyChanged, [this](int) { DrawWallet(); });
    Listen(GameManager::onCrystalsChanged, [this](int) { DrawWallet(); });
}

void NewFinishMenu::DrawResult() {
    const GameModes played = GameManager::Access->settings.GameMode;
    const bool inPoints = played == GameModes::Drift || played == GameModes::Gymkhana;
    const float result = gameCanvas->levelManager->CurrentGameMode->playerResult;
    // Negative points are shown as 0; a time is formatted as it is.
    resultText->SetText(inPoints ? fmt::to_string(std::max(result, 0.0f)) : MyMath::FormatTime(result));
    scoreIcon->sprite = inPoints ? drifticon : timeicon;
    winState->SetTerm(Won() ? "victory" : "failure");
    winStateIcon->sprite = Won() ? checkIcon : crossIcon;
    celebration->SetActive(Won());
}

/// The level as it is now that the race is paid. The brighter bar is what the player has of it, and the darker one
/// what they had before the race: none when the race brought them to this level.
void NewFinishMenu::DrawExperience(int xpCredited, int levelBefore, int experienceBefore) {
    const PlayerProfile& player = GameManager::Access->Player;
    const auto needed = static_cast<float>(player.GetExperienceToNextLevel());
    // Going from 300 to 500 of 1000 within a level fills the bars to 0.3 and 0.5. Reaching a new
    // level with 100 of 1000 fills them to 0 and 0.1, since the old XP belonged to another level.
    const int held = player.GetLevel() == levelBefore ? experienceBefore : 0;
    currentPlayerLevel->SetText(std::to_string(player.GetLevel()));
    nextPlayerLevel->SetText(std::to_string(SaturatingAdd(player.GetLevel(), 1)));
    curXP->SetText(fmt::format("{}/{}", player.GetExperience(), player.GetExperienceToNextLevel()));
    plusXP->SetText(fmt::format("+{}", xpCredited));
    XPprogress->fillAmount = InverseLerp(0.0f, needed, static_cast<float>(held));
    XPplusProgress->fillAmount = InverseLerp(0.0f, needed, static_cast<float>(player.GetExperience()));
}

void NewFinishMenu::DrawWallet() {
    const PlayerProfile& player = GameManager::Access->Player;
    cashCounter->SetText(std::to_string(player.GetMoney()));
    crystalCounter->SetText(std::to_string(player.GetCrystalsCount()));
}

void NewFinishMenu::DrawTasks() {
    // The count's parent is the badge, and the badge's parent is the tab. The tab is hidden when
    // there are no tasks, the badge alone when no prize is ready.
    Object& tab = *tasksCount->Owner().Parent()->Parent();
    tab.SetActive(tasks->CheckTasks() > 0);
    tasks->ShowCompleted();
    DrawTasksBadge();
}

void NewFinishMenu::DrawTasksBadge() {
    const int ready = tasks->CountReadyPrizes();
    tasksCount->SetText(std::to_string(ready));
    tasksCount->Owner().Parent()->SetActive(ready > 0);
}

void NewFinishMenu::DrawCups() {
    // Missions show cups and the other mode shows medals, in the same rows.
    const bool mission = GameManager::Access->settings.modeType == ModeType::CareerNew;
    for (const Ref<Object>& medal : medals) medal->SetActive(!mission);
    for (const Ref<Object>& cup : cups) cup->SetActive(mission);
    TargetResult->SetActive(false);
    cupsLayout->SetActive(true);
    const std::vector<Object*>& rows = cupsLayout->Children();
    for (int place = 0; place < Count(rows); ++place) {
        // Places count from 0, so the first row is the winner's. A position beyond the rows
        // highlights none.
        rows[place]->Children()[kHighlight]->SetActive(place == playerPosition);
    }
}

}  // namespace kv
