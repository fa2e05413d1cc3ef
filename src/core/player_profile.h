#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"
#include "engine/time/date_time.h"

namespace kv {

class GameManager;

/// The player's cash, crystals, experience and XP booster. Screens change them only through these operations, which
/// copy each change into the save record (in memory) and announce it with one of the hub's events.
class PlayerProfile {
public:
    /// The first level takes this much XP, and each later one this much more than the one before.
    static constexpr int kXpStep = 500;
    /// Where the older version stored the booster's end.
    static constexpr std::string_view kBoosterKey = "timeXP";

    /// The profile as the older version of the game stored it.
    struct PlayerData {
        PlayerData() = default;
        PlayerData(int level, int totalXp, int xp, int xpToNextLevel, float playerRating, int money, bool ads,
                   int totalRaces)
            : data{level, totalXp, xp, xpToNextLevel, money, totalRaces}, useAdsForXP(ads), rating(playerRating) {}

        std::vector<int> data;
        bool useAdsForXP = false;
        float rating = 0.0f;

        KV_FIELDS(data, useAdsForXP, rating)
    };

    explicit PlayerProfile(GameManager& owner) : hub(owner) {}
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    int GetLevel() const { return level; }
    int GetMoney() const { return money; }
    int GetExperience() const { return experience; }
    int GetExperienceToNextLevel() const { return experienceToNextLevel; }
    int GetCrystalsCount() const { return crystals; }
    float GetRating() const { return rating; }

    // Currencies

    /// `count` may be negative.
    void AddMoney(int count);
    /// False, and nothing changes, when the player has too little.
    bool BuyItem(int cost);
    /// These two ignore the sign of `count`.
    void AddCrystals(int count);
    bool PayCrystals(int count);

    // Experience

    void PlusExperience(int count, bool adWatched) { PlusXP(count, GetBoostMultiplier(adWatched)); }
    void PlusExperience(int count) { PlusExperience(count, UseAds); }
    void AddXPWithoutBoost(int count) { PlusXP(count, 1.0f); }
    void PlusXP(int count, float multiplier);

    /// 1, plus 0.5 for a watched advert, plus 1 while the booster runs.
    float GetBoostMultiplier(bool adWatched);
    float GetBoostMultiplier() { return GetBoostMultiplier(UseAds); }
    bool DoBoostActive();
    /// Extends the booster by `count` hours, or minutes.
    void AddBoostTime(int count, bool minutes);
    /// "1d 2h 5s"; empty once the booster has run out.
    std::string GetBoostTime();
    /// Sets the booster's end without storing it.
    void LoadTime(DateTime boosterEnd);

    bool DoUseAds() const { return UseAds; }
    void SwitchGameAds(bool use);

    // The save record

    /// Takes over the loaded record's values, and counts the launch.
    void GetPlayerData();
    /// Copies the profile into the record.
    void UpdatePlayerData();

    void ChangeRating(float count);
    void logEnter();

    int crystals = 0;
    int money = 0;
    int level = 0;
    int totalExperience = 0;  ///< All XP ever gained, after multipliers.
    int experience = 0;       ///< Within the current level.
    int experienceToNextLevel = kXpStep;
    int totalLaunches = 0;

    DateTime xpTimer;      ///< When the booster ends.
    TimeSpan xpTimerTime;  ///< What was left of it at the last look.
    bool xpBoost = false;  ///< It was running at the last check.
    bool UseAds = false;   ///< The player watches adverts for XP; not saved.

    // Nothing in the game changes these.
    std::string name;
    std::optional<PlayerData> data;
    int totalRaces = 0;
    float rating = 0.0f;

private:
    void LevelUp();

    GameManager& hub;
};

/// A countdown as "1d 2h 3m 5s", without the fields that are not above 0.
std::string FormatCountdown(TimeSpan left);

}  // namespace kv
