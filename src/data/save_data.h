#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/game_modes.h"
#include "core/stored_record.h"
#include "engine/storage/record.h"
#include "vehicles/car_setup.h"

// The player's progress apart from the inventory. Members are stored under these names and in this order.
// Every `std::int64_t` is a stored time (`DateTime::ToBinary`), 0 when unset.

namespace kv::VORLAN {

struct PlayerData {
    // The profile's values
    int level = 1;
    int totalXp = 0;
    int xp = 0;
    int xpToNextLevel = 500;  ///< 0 marks a broken record.
    int money = 20000;
    int crystals = 5;
    int totalLaunches = 0;

    int rewardDay = 0;            ///< Of the daily login reward.
    std::int64_t rewardTime = 0;  ///< When it was last taken.
    int specialOfferIteration = 0;
    std::int64_t xpTime = 0;         ///< When the XP booster ends.
    std::int64_t dailyTaskTime = 0;  ///< When the daily tasks are next reset.
    std::int64_t firstLaunchTime = 0;
    int crystalsSpent = 0;
    std::string LastCar;         ///< A model's name.
    std::int64_t packTimer = 0;  ///< Of the starter pack.

    KV_CHECKED_FIELDS(level, totalXp, xp, xpToNextLevel, money, crystals, totalLaunches, rewardDay, rewardTime,
                      specialOfferIteration, xpTime, dailyTaskTime, firstLaunchTime, crystalsSpent, LastCar, packTimer)
    void Check(RecordIo& io) {
        constexpr int kMost = std::numeric_limits<int>::max();
        const PlayerData newcomer;
        io.Bound("level", level, 1, kMost, newcomer.level);
        io.Bound("xpToNextLevel", xpToNextLevel, 0, kMost, newcomer.xpToNextLevel);
        // A balance below zero is no debt, and no gift either.
        io.NotNegative("money, crystals, totalXp, xp, totalLaunches, rewardDay, specialOfferIteration, crystalsSpent",
                       money, crystals, totalXp, xp, totalLaunches, rewardDay, specialOfferIteration, crystalsSpent);
        CheckStoredTimes(io, {"rewardTime", "xpTime", "dailyTaskTime", "firstLaunchTime", "packTimer"}, rewardTime,
                         xpTime, dailyTaskTime, firstLaunchTime, packTimer);
    }
};

struct MapData {
    std::string id;  ///< The level id.
    bool isUnlocked = false;

    // No race writes these.
    int xpEarned = 0;
    int moneyEarned = 0;
    int driftEarned = 0;
    int travelDistance = 0;
    int raceCount = 0;
    int winCount = 0;

    KV_CHECKED_FIELDS(id, isUnlocked, xpEarned, moneyEarned, driftEarned, travelDistance, raceCount, winCount)
    void Check(RecordIo& io) {
        io.NotNegative("xpEarned, moneyEarned, driftEarned, travelDistance, raceCount, winCount", xpEarned, moneyEarned,
                       driftEarned, travelDistance, raceCount, winCount);
    }
};

struct GameModeData {
    GameModes gameMode = GameModes::Time;
    int driftEarned = 0;
    int xpEarned = 0;
    int moneyEarned = 0;
    int travelDistance = 0;  ///< Metres.
    int raceCount = 0;
    int winCount = 0;

    KV_CHECKED_FIELDS(gameMode, driftEarned, xpEarned, moneyEarned, travelDistance, raceCount, winCount)
    void Check(RecordIo& io) {
        io.NotNegative("driftEarned, xpEarned, moneyEarned, travelDistance, raceCount, winCount", driftEarned, xpEarned,
                       moneyEarned, travelDistance, raceCount, winCount);
    }
};

struct ChampionshipData {
    std::string name;  ///< The championship's id.
    bool isSkipped = false;
    std::vector<bool> stagesDone;

    KV_FIELDS(name, isSkipped, stagesDone)
};

struct TaskData {
    std::string id;
    bool prizeReceived = false;

    KV_FIELDS(id, prizeReceived)
};

struct DailyTaskData {
    std::string id;
    float currentAmount = 0.0f;
    bool prizeReceived = false;

    KV_CHECKED_FIELDS(id, currentAmount, prizeReceived)
    void Check(RecordIo& io) { io.NotNegative("currentAmount", currentAmount); }
};

struct TrialTaskData {
    std::string id;
    std::vector<float> currentAmounts;  ///< In goal order.
    bool prizeReceived = false;
    std::int64_t endTime = 0;

    KV_CHECKED_FIELDS(id, currentAmounts, prizeReceived, endTime)
    void Check(RecordIo& io) {
        io.NotNegativeEach("currentAmounts", currentAmounts);
        CheckStoredTimes(io, {"endTime"}, endTime);
    }
};

/// A purchase for real money.
struct StorePurchase {
    std::string id;
    float cost = 0.0f;
    std::int64_t date = 0;

    KV_CHECKED_FIELDS(id, cost, date)
    void Check(RecordIo& io) {
        io.NotNegative("cost", cost);
        CheckStoredTimes(io, {"date"}, date);
    }
};

struct PlayerInfo {
    std::string name;
    std::string networkID;
    std::vector<std::string> devicesID;

    KV_FIELDS(name, networkID, devicesID)
};

/// The root record. The store hands out pointers into the deques, which stay good while those grow.
struct Data {
    using CarSetups = std::vector<std::shared_ptr<VehicleUtility::CarSetup>>;

    int version = 0;
    std::deque<MapData> maps;
    std::deque<GameModeData> gameModes;
    std::deque<ChampionshipData> championships;  ///< In career order.
    std::deque<TaskData> taskData;
    std::deque<DailyTaskData> dailyTaskData;
    std::deque<TrialTaskData> trialsTaskData;
    PlayerData playerData;
    CarSetups vehiclesData;
    std::vector<StorePurchase> purchaseHistory;  ///< The oldest first.
    std::vector<PlayerInfo> friendsList;
    std::vector<PlayerInfo> rewardFriendsList;
    float sessionTime = 0.0f;      ///< Real seconds since the record was loaded.
    float totalPlayedTime = 0.0f;  ///< Real seconds over all runs, as of the last save.
    int totalFullscreenAdsWatched = 0;
    int totalVideoAdsWatched = 0;
    std::int64_t saveDate = 0;
    int storePackIndex = 0;  ///< The starter pack on offer.

    KV_CHECKED_FIELDS(version, maps, gameModes, championships, taskData, dailyTaskData, trialsTaskData, playerData,
                      vehiclesData, purchaseHistory, friendsList, rewardFriendsList, sessionTime, totalPlayedTime,
                      totalFullscreenAdsWatched, totalVideoAdsWatched, saveDate, storePackIndex)
    void Check(RecordIo& io) {
        io.NotNegative(
            "version, sessionTime, totalPlayedTime, totalFullscreenAdsWatched, totalVideoAdsWatched, "
            "storePackIndex",
            version, sessionTime, totalPlayedTime, totalFullscreenAdsWatched, totalVideoAdsWatched, storePackIndex);
    }
};

}  // namespace kv::VORLAN
