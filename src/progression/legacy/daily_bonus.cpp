/*
 * Grants one bonus per calendar day from a fixed table and paints the day buttons to match. `Init`
 * loads the saved day and time and has to come first; `Check` works out from them whether a bonus
 * waits and updates the buttons. `GetReward` moves both values on, grants, redraws and saves.
 * While a bonus waits, the open button and the day's own button are set in motion.
 */
#include "progression/legacy/daily_bonus.h"

#include <array>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "garage/boxes/boxes.h"
#include "progression/login/everyday_prize.h"
#include "services/analytics/analytics_manager.h"
#include "ui/widgets/game_notification.h"
#include "ui/widgets/legacy/tween_action.h"

namespace kv {
namespace {

enum class Kind { Cash, Crystals, Xp, BoosterHours, BoxPicks };
using enum Kind;

struct Bonus {
    Kind kind;
    int amount;
};

// clang-format off
constexpr std::array<Bonus, 18> kBonuses{{
    {Cash, 500},   {Cash, 1000},      {BoosterHours, 1}, {Xp, 750},     {Cash, 2000},      {Crystals, 2},
    {BoxPicks, 1}, {Cash, 3000},      {Xp, 1000},        {Crystals, 3}, {BoosterHours, 2}, {Cash, 5000},
    {Xp, 1500},    {BoosterHours, 4}, {Crystals, 5},     {BoxPicks, 1}, {Cash, 10000},     {BoosterHours, 12},
}};
// clang-format on

// One booster has a toast of its own.
constexpr int kOwnToastDay = 13;
constexpr int kOwnToast = 4;

constexpr float kLoopSeconds = 5.0f;

// A reference into the saved data, so assigning to it changes the record, which `SaveProgress`
// then stores.
int& SavedDay() {
    return GameManager::Access->DataManager->Data().playerData.rewardDay;
}

}  // namespace

// A saved count of 20 becomes day 20 % 18 = 2, and a negative one counts as 0, so the index stays
// inside the table.
void DailyBonus::Init() {
    // `EverydayPrize` counts on without wrapping.
    day = std::max(SavedDay(), 0) % Count(kBonuses);
    Timer = EverydayPrize::ReadTimestamp();
    Check();
}

void DailyBonus::Check() {
    // Before the first bonus `ReadTimestamp` gives a time two days ahead, so the bonus is due.
    isBonusAwalible = !WallClock::Now().SameDay(Timer);
    for (int i = 0; i < Count(DaysButtons); ++i) {
        const bool today = isBonusAwalible && i == day;
        DaysButtons[i]->interactable = today;
        // After the last bonus `day` is 0 again, and the whole row returns to its original colour.
        DaysButtons[i]->Owner().Get<Image>().color = i < day ? DaysThatWasGiven : Original;
    }
    OpenButton->SetActive(isBonusAwalible);
    if (!isShowen) ToggleNotification();
    if (isBonusAwalible) SetLooping(true);
}

void DailyBonus::Show() {
    // Set before `Check`, which would otherwise move the open button.
    isShowen = true;
    Check();
}

void DailyBonus::Hide() {
    isShowen = false;
    ToggleNotification();
    SetLooping(false);
}

void DailyBonus::ToggleNotification() {
    if (isBonusAwalible) OpenButton->Get<PanelTween>().OpenClose();
}

void DailyBonus::RemindMe() {
    RemindMeButton->SetActive(false);
}

void DailyBonus::SetLooping(bool looping) const {
    // There may be fewer buttons than days in the table.
    if (!HasIndex(DaysButtons, day)) return;
    auto& motion = DaysButtons[day]->Owner().Get<TweenAction>();
    looping ? motion.StartLoop(kLoopSeconds) : motion.StopLoop();
}

void DailyBonus::GetReward(int d) {
    if (!isBonusAwalible || d != day) return;

    // Must come before `day` changes, because it stops the button at the current `day`.
    SetLooping(false);
    // Time and day move on before the grant, so a second call on the same day is turned away. From
    // the last index, 17, the day goes to 18 % 18 = 0.
    Timer = WallClock::Now();
    EverydayPrize::WriteTimestamp(Timer);
    SavedDay() = day = (d + 1) % Count(kBonuses);
    Grant(d);
    Check();
    GameManager::Access->SaveProgress();
    close.Raise();
}

void DailyBonus::Grant(int d) const {
    GameManager& hub = *GameManager::Access;
    const auto [kind, amount] = kBonuses.at(d);
    switch (kind) {
        case Cash: return hub.Player.AddMoney(amount);
        case Xp: return hub.Player.AddXPWithoutBoost(amount);
        case Crystals:
            hub.Player.AddCrystals(amount);
            return hub.AnalyticsManager->OnPlayerGotCrystals(
                VORLAN::AnalyticsManager::ParameterResourceSourceTypes::everydays, amount);
        case BoosterHours:
            hub.Player.AddBoostTime(amount, /*minutes=*/false);
            // Index 13, counted from 0, is the 4-hour booster. If the table is reordered,
            // `kOwnToastDay` has to follow.
            return d == kOwnToastDay ? hub.Notifications->ShowNotification(kOwnToast)
                                     : hub.Notifications->ShowBoostNotification(amount, /*minutes=*/false);
        case BoxPicks: boxes->Source = Boxes::BoxSource::everydays; return boxes->ShowBox(amount);
    }
}

}  // namespace kv
