/*
 * Keeps the player's money, crystals, experience, booster and rating while the game runs. A change
 * of money, crystals or experience alters the field, copies the values to the save record with
 * `UpdatePlayerData`, and then raises a hub event, so listeners find the record up to date.
 * `GetPlayerData` has to come before such changes, or the copy would overwrite the record with
 * values that were not loaded from it.
 */
#include "core/player_profile.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/saturating.h"
#include "data/data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/social_manager.h"

namespace kv {
namespace {

constexpr float kAdvertBonus = 0.5f;
constexpr float kBoosterBonus = 1.0f;

constexpr float kMaxRating = 3.0f;
constexpr float kMinRating = -0.5f;
constexpr float kNewcomerMinRating = -1.0f;
constexpr int kNewcomerRaces = 5;

int Magnitude(int count) {
    // Widened before `abs`, because the lowest int has no positive counterpart in an int.
    return Saturate(std::abs(std::int64_t{count}));
}

}  // namespace

// Spending comes through here too: `BuyItem` passes a negative count after checking that the money
// suffices.
void PlayerProfile::AddMoney(int count) {
    money = SaturatingAdd(money, count);
    UpdatePlayerData();
    GameManager::onMoneyChanged.Raise(count);
}

bool PlayerProfile::BuyItem(int cost) {
    if (money < cost) return false;
    AddMoney(Saturate(-std::int64_t{cost}));
    return true;
}

void PlayerProfile::AddCrystals(int count) {
    // The sign is dropped, so -5 adds 5 crystals; the event still carries the count as it was
    // given.
    crystals = SaturatingAdd(crystals, Magnitude(count));
    UpdatePlayerData();
    GameManager::onCrystalsChanged.Raise(count);
}

bool PlayerProfile::PayCrystals(int count) {
    const int price = Magnitude(count);
    if (crystals < price) return false;

    crystals -= price;
    // Spending is totalled directly in the save record, as this class has no field for it that
    // `UpdatePlayerData` would copy.
    int& spent = hub.DataManager->Data().playerData.crystalsSpent;
    spent = SaturatingAdd(spent, price);
    UpdatePlayerData();
    // The price goes out as a positive number, whereas `BuyItem` reports money spent as a negative
    // one.
    GameManager::onCrystalsChanged.Raise(price);
    return true;
}

void PlayerProfile::PlusXP(int count, float multiplier) {
    // The fraction is cut: 33 at a multiplier of 1.5 makes 49.5 and adds 49. The event below
    // reports the 33.
    const int gain = RoundToInt(std::trunc(static_cast<float>(count) * multiplier));
    totalExperience = SaturatingAdd(totalExperience, gain);
    experience = SaturatingAdd(experience, gain);
    while (experience >= experienceToNextLevel) LevelUp();
    UpdatePlayerData();
    GameManager::onXPChanged.Raise(count);
}

// Takes one level's worth of experience and keeps the surplus: with 250 held and 200 needed, 50
// remain. `PlusXP` repeats it, so one large gain can raise several levels.
void PlayerProfile::LevelUp() {
    level = SaturatingAdd(level, 1);
    if (hub.SM) hub.SM->LogEvent("Player levelup", level);
    // Must come before the threshold grows, or the player would be charged the next level's price.
    experience -= experienceToNextLevel;
    experienceToNextLevel = SaturatingAdd(experienceToNextLevel, kXpStep);
    // Raised before `PlusXP` copies the values, so a listener sees the new level here but not yet
    // in the save record.
    GameManager::OnLevelUp.Raise(level);
    using Analytics = VORLAN::AnalyticsManager;
    if (hub.AnalyticsManager)
        hub.AnalyticsManager->Event(Analytics::EventPlayerLevelUp, Analytics::ParameterLevel, level);
}

// Refreshes `xpBoost` as well. The bonuses add up and do not multiply: advert and booster together
// give 1 + 0.5 + 1 = 2.5.
float PlayerProfile::GetBoostMultiplier(bool adWatched) {
    xpBoost = DoBoostActive();
    return 1.0f + (adWatched ? kAdvertBonus : 0.0f) + (xpBoost ? kBoosterBonus : 0.0f);
}

bool PlayerProfile::DoBoostActive() {
    // Negative once the booster has run out.
    xpTimerTime = xpTimer - WallClock::Now();
    return xpTimerTime > TimeSpan();
}

void PlayerProfile::AddBoostTime(int count, bool minutes) {
    // A running booster is extended from its end, so no paid-up time is lost; one that has run out
    // starts again from now.
    const DateTime from = DoBoostActive() ? xpTimer : WallClock::Now();
    xpTimer = minutes ? from.AddMinutes(count) : from.AddHours(count);
    // The end time is stored under a key of its own, since `UpdatePlayerData` does not copy it.
    hub.WriteTimestamp(kBoosterKey, xpTimer);
    UpdatePlayerData();
    GameManager::XPBoostWasChanged.Raise();
}

std::string PlayerProfile::GetBoostTime() {
    xpTimerTime = xpTimer - WallClock::Now();
    return FormatCountdown(xpTimerTime);
}

void PlayerProfile::LoadTime(DateTime boosterEnd) {
    xpTimer = boosterEnd;
    xpBoost = DoBoostActive();
}

void PlayerProfile::SwitchGameAds(bool use) {
    UseAds = use;
    GameManager::XPBoostWasChanged.Raise();
    UpdatePlayerData();
}

void PlayerProfile::GetPlayerData() {
    VORLAN::PlayerData& saved = hub.DataManager->Data().playerData;
    // A negative balance in the record loads as 0.
    crystals = std::max(saved.crystals, 0);
    level = saved.level;
    totalExperience = saved.totalXp;
    experience = saved.xp;
    experienceToNextLevel = saved.xpToNextLevel;
    money = std::max(saved.money, 0);
    // Counts the launch in the record at once, so a second call in the same run would count
    // another.
    totalLaunches = saved.totalLaunches = SaturatingAdd(saved.totalLaunches, 1);
}

void PlayerProfile::UpdatePlayerData() {
    VORLAN::PlayerData& saved = hub.DataManager->Data().playerData;
    saved.level = level;
    saved.totalXp = totalExperience;
    saved.xp = experience;
    saved.xpToNextLevel = experienceToNextLevel;
    saved.money = money;
    saved.crystals = crystals;
}

void PlayerProfile::ChangeRating(float count) {
    rating = std::min(rating + count, kMaxRating);
    // Below -0.5 the rating snaps to a floor. A fall from -0.4 by 0.2 gives -0.6, which becomes -1
    // for a player with at most 5 races and -0.5 for others.
    if (rating < kMinRating) rating = totalRaces <= kNewcomerRaces ? kNewcomerMinRating : kMinRating;
}

void PlayerProfile::logEnter() {
    if (!hub.SM) return;
    hub.SM->LogEvent("Player started game", -1,
                     {{"Player level", fmt::to_string(level)},
                      {"Player money", fmt::to_string(money)},
                      {"Player rating", fmt::to_string(rating)},
                      {"Do player use ads", fmt::to_string(UseAds)},
                      {"Do player have booster", fmt::to_string(xpBoost)},
                      {"Player booster time", fmt::to_string(xpTimerTime.TotalHours())},
                      {"Total launches", fmt::to_string(totalLaunches)},
                      {"Total races", fmt::to_string(totalRaces)}});
}

std::string FormatCountdown(TimeSpan left) {
    std::string text;
    // Units that are zero are left out: an hour and five seconds reads "1h 5s". When no time is
    // left the text is empty.
    if (left.Days() > 0) text += fmt::format("{}d ", left.Days());
    if (left.Hours() > 0) text += fmt::format("{}h ", left.Hours());
    if (left.Minutes() > 0) text += fmt::format("{}m ", left.Minutes());
    if (left.Seconds() > 0) text += fmt::format("{}s", left.Seconds());
    return text;
}

}  // namespace kv
