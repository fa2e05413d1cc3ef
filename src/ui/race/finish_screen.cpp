/*
 * Pays a finished race into the player's profile and leads from the finish screen to the garage or
 * to another race. Two flags steer the ads: one lets the video bonus be paid only once, the other
 * suppresses the interstitial. Daily-event races must spend a ticket before they start. Callbacks
 * handed to videos and dialogs can run after the screen is gone, so they hold a reference and test
 * it first.
 */
#include "ui/race/finish_screen.h"

#include "core/game_manager.h"
#include "core/saturating.h"
#include "engine/base/containers.h"
#include "engine/text/localization.h"
#include "race/race_kind.h"
#include "services/analytics/analytics_manager.h"
#include "ui/race/race_flow.h"
#include "ui/widgets/dialog.h"

namespace kv {

namespace {

using Analytics = VORLAN::AnalyticsManager;
using CashSource = Analytics::ParameterResourceSourceTypes;
using XpSource = Analytics::ParameterXPSourceTypes;

}  // namespace

void FinishScreen::CreditRace(bool won, int xpPrize) {
    GameManager& hub = *GameManager::Access;
    // A prize of zero or less is neither paid nor reported, and the cash and the XP are decided
    // separately.
    if (_moneyPrize > 0) {
        hub.Player.AddMoney(_moneyPrize);
        hub.AnalyticsManager->OnPlayerGotCash(won ? CashSource::race_win : CashSource::race_fail, _moneyPrize);
    }
    if (xpPrize > 0) {
        hub.Player.PlusExperience(xpPrize, /*adWatched=*/false);
        hub.AnalyticsManager->OnPlayerGotXP(xpPrize, won ? XpSource::win_race : XpSource::fail_race,
                                            hub.Player.DoBoostActive());
    }
}

void FinishScreen::GetExtraMoneyForVideo() {
    if (_adWasShowedForMoney) return;
    GameManager& hub = *GameManager::Access;
    hub.AnalyticsManager->OnPlayerTripleCashClick(RaceKind(hub.settings));
    hub.AnalyticsManager->OnVideoAdStarted(Analytics::ParameterVideoAdPurposeType::x3_finish);
    // If the screen has gone by the time the video ends, nothing is paid.
    hub.ShowVideo([self = Ref<FinishScreen>(this)] {
        if (self) self->PayExtraMoney();
    });
}

void FinishScreen::PayExtraMoney() {
    // The button can be tapped again while the first video is still loading.
    if (_adWasShowedForMoney) return;
    GameManager& hub = *GameManager::Access;
    hub.AnalyticsManager->OnVideoAdCompleted(Analytics::ParameterVideoAdPurposeType::x3_finish);
    hub.AnalyticsManager->OnPlayerTripleCashGet(RaceKind(hub.settings));
    // Set before the payment, so a callback from a second video returns at the check above.
    _adWasShowedForMoney = _adShowed = true;
    // The race's own prize is paid by CreditRace, so this adds two more shares: 100 paid there and
    // 200 here make 300. The saturating sum keeps a very large prize from overflowing.
    hub.Player.AddMoney(SaturatingAdd(_moneyPrize, _moneyPrize));
    hub.SaveProgress();
    ShowExtraMoneyPaid();
}

std::shared_ptr<DailyEventRace> FinishScreen::NextDailyRace() {
    const auto& races = GameManager::Access->dailyEventData.stage.races;
    // Takes the first race in the stage's order that isn't completed, so a skipped race comes up
    // again before later ones.
    const auto* open = FindIf(races, [](const auto& race) { return !race->completed; });
    return open ? *open : nullptr;
}

void FinishScreen::NextDailyEventRace() {
    const std::shared_ptr<DailyEventRace> race = NextDailyRace();
    if (!race) return ShowStageComplete();
    // The race loads only when a ticket was spent; otherwise nothing is loaded here.
    if (RaceFlow::SpendTicket(GoHome())) GameManager::Access->LoadDailyEventRace(race);
}

void FinishScreen::Restart() {
    GameManager& hub = *GameManager::Access;
    // A daily-event restart costs a ticket and shows no interstitial, while other modes show the
    // ad and cost nothing. Without a ticket the session is left as it is.
    if (!hub.settings.isDailyEventMode()) {
        ShowInterstitial();
    } else if (!RaceFlow::SpendTicket(GoHome())) {
        return;
    }
    hub.StartSessionRace();
}

void FinishScreen::BackToGarage() {
    ShowInterstitial();
    RaceFlow::LeaveForGarage();
}

void FinishScreen::ShowStageComplete() {
    ShowNotice("You have completed this stage", "Go home and get prize!", GoHome());
}

void FinishScreen::ShowInterstitial() const {
    if (!_adShowed) GameManager::Access->ShowFullscreenAd();
}

Action FinishScreen::GoHome() {
    // Holds a reference in place of a bare pointer, so pressing the button after the screen has
    // gone does nothing.
    return [self = Ref<FinishScreen>(this)] {
        if (self) self->BackToGarage();
    };
}

void FinishScreen::ShowNotice(std::string_view headerTerm, std::string_view bodyTerm, Action onOk) {
    GameManager::Access->dialog->ShowDialog(Localization::Translate(headerTerm), Localization::Translate(bodyTerm),
                                            "OK", std::move(onOk));
}

}  // namespace kv
