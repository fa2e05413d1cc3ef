#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "core/saturating.h"
#include "data/balance/career_balance.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "race/race_kind.h"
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
    const DetailMainInfo detail = DetailMainInfo::GetMainInfoFromString(pattern);
    hub.playerDataManager->playerDetailData.AddDetail(std::vector{detail});
    const auto grade = hub.Support->allGrades.Find(detail.grade);
    return Colored(grade.term(), grade.color) + " " + hub.Support->allDetailTypes.Find(detail.type).nameTerm();
}

}  // namespace

int NewFinishMenu::RecordMission() {
    const GameManager& hub = *GameManager::Access;
    const CareerSeasonMission* mission = hub.currentMission;
    const int cupsWon = CareerSeasonMission::kMaxCups - playerPosition;
    if (mission == nullptr || cupsWon <= 0) return 0;
    if (!hub.playerDataManager->PlayerCareerData.MissionComplete(*mission, cupsWon)) return 0;

    if (Won()) {
        ShowBonus("finish.new_part", GrantDetail(mission->cups3.prize));
        return 0;
    }
    const int cash = ParseInt((playerPosition == 1 ? mission->cups2 : mission->cups1).prize).value_or(0);
    ShowBonus("finish.cup_prize", fmt::format(fmt::runtime(Localization::Translate("finish.cash")), cash));
    return cash;
}

void NewFinishMenu::RecordDailyRace() {
    GameManager& hub = *GameManager::Access;
    DailyEventRace& race = *hub.dailyEventData.currentRace;
    cupsLayout->SetActive(false);
    TargetResult->SetActive(true);
    TargetResultCompleted->SetActive(Won());
    targetResultText->SetText(race.mode == GameModes::Drift ? fmt::to_string(race.targetResult)
                                                            : MyMath::FormatTime(race.targetResult));
    race.completed = Won();
    hub.SaveDailyEventData();
    DailyEventAction->SetActive(true);
    DailyEventNotification->SetActive(true);
    CheckTickets();
}

void NewFinishMenu::CreditRace(int xpPrize) {
    GameManager& hub = *GameManager::Access;
    if (_moneyPrize > 0) {
        hub.Player.AddMoney(_moneyPrize);
        hub.AnalyticsManager->OnPlayerGotCash(Won() ? CashSource::race_win : CashSource::race_fail, _moneyPrize);
    }
    if (xpPrize > 0) {
        hub.Player.PlusExperience(xpPrize, /*adWatched=*/false);
        hub.AnalyticsManager->OnPlayerGotXP(xpPrize, Won() ? XpSource::win_race : XpSource::fail_race,
                                            hub.Player.DoBoostActive());
    }
}

void NewFinishMenu::CreditChampionship(int money, int xp) {
    if (money <= 0 && xp <= 0) return;
    GameManager& hub = *GameManager::Access;
    hub.Player.AddMoney(money);
    hub.AnalyticsManager->OnPlayerGotCash(CashSource::championship_win, money);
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

void NewFinishMenu::GetExtraMoneyForVideo() {
    if (_adWasShowedForMoney) return;
    GameManager& hub = *GameManager::Access;
    hub.AnalyticsManager->OnPlayerTripleCashClick(RaceKind(hub.settings));
    hub.AnalyticsManager->OnVideoAdStarted(Analytics::ParameterVideoAdPurposeType::x3_finish);
    hub.ShowVideo([self = Ref<NewFinishMenu>(this)] {
        if (self) self->PayExtraMoney();
    });
}

void NewFinishMenu::PayExtraMoney() {
    // The button can be tapped again while the first video is still loading.
    if (_adWasShowedForMoney) return;
    GameManager& hub = *GameManager::Access;
    hub.AnalyticsManager->OnVideoAdCompleted(Analytics::ParameterVideoAdPurposeType::x3_finish);
    hub.AnalyticsManager->OnPlayerTripleCashGet(RaceKind(hub.settings));
    _adWasShowedForMoney = true;
    hub.Player.AddMoney(SaturatingAdd(_moneyPrize, _moneyPrize));
    hub.SaveProgress();
    AddX3Button->interactable = false;
    FlyCash();
}

void NewFinishMenu::FlyCash() {
    gameCanvas->prizePool->ShowMoneyPrize(plusCash->Transform().ScreenPosition());
}

}  // namespace kv
