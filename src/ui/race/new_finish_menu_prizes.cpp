/*
 * Records what a race earned beyond its ordinary prize, and shows it in the bonus panel. Cups and
 * daily races are judged by `playerPosition`, which must be set first. The ways of paying differ:
 * `RecordMission` adds a won detail to the inventory itself but hands cash back for its caller to
 * credit, while `CreditChampionship` pays the player directly. They share one bonus panel through
 * `ShowBonus`, so a later bonus replaces the text of an earlier one.
 */
#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "data/balance/career_balance.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "ui/race/game_canvas.h"
#include "ui/race/new_finish_menu.h"
#include "ui/widgets/prize_pool.h"

namespace kv {

namespace {

using Analytics = VORLAN::AnalyticsManager;
using CashSource = Analytics::ParameterResourceSourceTypes;
using XpSource = Analytics::ParameterXPSourceTypes;

/// Draws a detail that fits the pattern, adds it to the inventory, and gives its name.
std::string GrantDetail(std::string_view pattern) {
    const GameManager& hub = *GameManager::Access;
    // Drawn once, and used for both the inventory and the name, so the player reads about the very
    // detail that was added.
    const DetailMainInfo detail = DetailMainInfo::GetMainInfoFromString(pattern);
    hub.playerDataManager->playerDetailData.AddDetail(std::vector{detail});
    const auto grade = hub.Support->allGrades.Find(detail.grade);
    return Colored(grade.term(), grade.color) + " " + hub.Support->allDetailTypes.Find(detail.type).nameTerm();
}

}  // namespace

int NewFinishMenu::RecordMission() {
    const GameManager& hub = *GameManager::Access;
    const CareerSeasonMission* mission = hub.currentMission;
    // Place 0 earns `kMaxCups`, and each place behind it one fewer. From place `kMaxCups` on the
    // number is zero or less, and nothing is recorded.
    const int cupsWon = CareerSeasonMission::kMaxCups - playerPosition;
    if (mission == nullptr || cupsWon <= 0) return 0;
    // Unless this call returns true, there is neither a prize nor a bonus text.
    if (!hub.playerDataManager->PlayerCareerData.MissionComplete(*mission, cupsWon)) return 0;

    // The prize text of `cups3` is a pattern for a detail, while those of `cups2` and `cups1` are
    // amounts of cash. Hence a win returns 0: its prize has been handed over already.
    if (Won()) {
        ShowBonus("finish.new_part", GrantDetail(mission->cups3.prize));
        return 0;
    }
    // Text that does not parse as a number counts as 0.
    const int cash = ParseInt((playerPosition == 1 ? mission->cups2 : mission->cups1).prize).value_or(0);
    ShowBonus("finish.cup_prize", fmt::format(fmt::runtime(Localization::Translate("finish.cash")), cash));
    return cash;
}

// Needs `currentRace` to be set. The outcome is written into that race before the save, so that
// the save includes it.
void NewFinishMenu::RecordDailyRace() {
    GameManager& hub = *GameManager::Access;
    DailyEventRace& race = *hub.dailyEventData.currentRace;
    cupsLayout->SetActive(false);
    TargetResult->SetActive(true);
    TargetResultCompleted->SetActive(Won());
    // A drift target is shown as a plain number, and that of the other modes as a time.
    targetResultText->SetText(race.mode == GameModes::Drift ? fmt::to_string(race.targetResult)
                                                            : MyMath::FormatTime(race.targetResult));
    race.completed = Won();
    hub.SaveDailyEventData();
    DailyEventAction->SetActive(true);
    DailyEventNotification->SetActive(true);
    CheckTickets();
}

void NewFinishMenu::CreditChampionship(int money, int xp) {
    // A race that completed no championship arrives with both at their default of 0, and leaves no
    // bonus and no report.
    if (money <= 0 && xp <= 0) return;
    GameManager& hub = *GameManager::Access;
    hub.Player.AddMoney(money);
    hub.AnalyticsManager->OnPlayerGotCash(CashSource::championship_win, money);
    // The prize goes in without the booster, and the report below says the same, so that the two
    // amounts agree.
    hub.Player.AddXPWithoutBoost(xp);
    hub.AnalyticsManager->OnPlayerGotXP(xp, XpSource::win_championship, /*doApplyBooster=*/false);
    ShowBonus("finish.championship_won",
              fmt::format(fmt::runtime(Localization::Translate("finish.cash_and_xp")), money, xp));
}

void NewFinishMenu::ShowBonus(std::string titleTerm, std::string prize) {
    bonusTitle->SetTerm(std::move(titleTerm));
    bonusPrize->SetText(std::move(prize));
    bonusPrize->Owner().Parent()->SetActive(true);
}

void NewFinishMenu::ShowExtraMoneyPaid() {
    // Keeps the button from being pressed again once the extra money is paid.
    AddX3Button->interactable = false;
    FlyCash();
}

void NewFinishMenu::FlyCash() {
    gameCanvas->prizePool->ShowMoneyPrize(plusCash->Transform().ScreenPosition());
}

}  // namespace kv
