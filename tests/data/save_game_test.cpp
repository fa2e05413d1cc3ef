/*
 * Checks the player's record, kept as one JSON text under localData: the form it has for a new
 * player, and how it comes through restarts, crashes, damage and the keys of older versions. Tests
 * change Saved() or replace the stored text, restart, and look at the result through the hub or by
 * parsing the text again. Quitting stores the current state, so a text to be planted goes into the
 * function given to Restart(), which runs between the two launches; written earlier, it would be
 * overwritten.
 */
#include <climits>

#include <nlohmann/json.hpp>

#include "data/inventory/player_data_manager.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "progression/task_catalogue.h"
#include "support/hub_test.h"
#include "vehicles/all_vehicles.h"

namespace kv {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using VehicleUtility::CarSetup;

class SaveGameTest : public HubTest {
protected:
    static Json Stored() { return Json::parse(Prefs::GetString("localData")); }

    // ordered_json keeps members as they lie in the text, so the result shows their order as well
    // as their names. A blank follows each key, the last one too, which is why the expected
    // strings end in one.
    static std::string KeysOf(const Json& object) {
        std::string keys;
        for (const auto& member : object.items()) keys += member.key() + " ";
        return keys;
    }

    static std::vector<OldVehicleName> SavedCars() {
        std::vector<OldVehicleName> cars;
        for (const auto& setup : Saved().vehiclesData) cars.push_back(setup->vehicleName);
        return cars;
    }

    /// Starts on a store that holds nothing but these texts and numbers.
    void RestartWithOnly(const std::map<std::string, std::string>& texts, const std::map<std::string, int>& ints = {}) {
        Restart([&] {
            Prefs::DeleteAll();
            for (const auto& [key, text] : texts) Prefs::SetString(key, text);
            for (const auto& [key, number] : ints) Prefs::SetInt(key, number);
        });
    }
};

TEST_F(SaveGameTest, ANewPlayersRecordHasTheStoredForm) {
    const Json record = Stored();
    EXPECT_EQ(KeysOf(record),
              "version maps gameModes championships taskData dailyTaskData trialsTaskData playerData vehiclesData "
              "purchaseHistory friendsList rewardFriendsList sessionTime totalPlayedTime totalFullscreenAdsWatched "
              "totalVideoAdsWatched saveDate storePackIndex ");
    EXPECT_EQ(KeysOf(record["playerData"]),
              "level totalXp xp xpToNextLevel money crystals totalLaunches rewardDay rewardTime specialOfferIteration "
              "xpTime dailyTaskTime firstLaunchTime crystalsSpent LastCar packTimer ");
    EXPECT_EQ(record["gameModes"][8]["gameMode"], 8);
    EXPECT_EQ(record["playerData"]["LastCar"], "Pipit");
    EXPECT_EQ(record["playerData"]["firstLaunchTime"].get<std::int64_t>(), Sim().Now().ToBinary());
    const TrialInfo& trial = TaskCatalogue::Shared().trials.back();
    // The trial starts some hours after the first launch and runs for HoursToEnd from there, so
    // its end is the launch time plus both.
    const DateTime trialEnd = Sim().Now().AddHours(trial.StartHoursFromLaunch + trial.HoursToEnd);
    EXPECT_EQ(record["trialsTaskData"].back()["endTime"].get<std::int64_t>(), trialEnd.ToBinary());

    EXPECT_EQ(Player().GetMoney(), 20000);
    EXPECT_EQ(Player().GetCrystalsCount(), 5);
    EXPECT_THAT(SavedCars(), ElementsAre(OldVehicleName::Pipit, OldVehicleName::Stroud, OldVehicleName::Yarrow));
    // Three cars are on record, but just one of them counts as the player's.
    EXPECT_EQ(Saves().GetPlayerVehicleCount(), 1.0f);
    EXPECT_EQ(Saves().GetChampionshipWins(), 0.0f);
}

TEST_F(SaveGameTest, AStarterCarHasAFlagForEveryVariantAndOwnsOnlyTheFirst) {
    using enum Enums::StylingPart;
    const auto& counts = Hub().allVehicles->Find(OldVehicleName::Pipit)->variantCounts;
    const Json parts = Stored()["vehiclesData"][0]["AllCarDetails"];

    int index = 0;
    // The stored list has its own order, with Spoiler before Wheels, so index follows this loop
    // while variantCounts goes by the value of the enum.
    for (const auto part : {Body, Hood, Roof, Spoiler, Wheels}) {
        const Json& flags = parts.at(index++)["AwalibleDetail"];
        EXPECT_GT(flags.size(), 1u);
        EXPECT_EQ(std::ssize(flags), counts[static_cast<int>(part)]);
        EXPECT_THAT(Saved().vehiclesData[0]->OwnedVariants(part), ElementsAre(0));
    }
}

TEST_F(SaveGameTest, ASecondLaunchChangesOnlyTheCounters) {
    Json first = Stored();
    const std::string cars = Prefs::GetString("PlayerVehiclesData");
    Restart();
    Sim().App().SetPaused(true);

    // The launch count is the one member changed in the expected record, so any other difference
    // fails, dates included.
    first["playerData"]["totalLaunches"] = 2;
    EXPECT_EQ(Stored(), first);
    EXPECT_EQ(Prefs::GetString("PlayerVehiclesData"), cars);
}

TEST_F(SaveGameTest, ABalanceDamagedToBelowZeroIsNoDebt) {
    Json record = Stored();
    record["playerData"]["money"] = -1;
    // INT_MIN has no positive counterpart in an int, so the balance has to be raised to zero and
    // not turned round.
    record["playerData"]["crystals"] = INT_MIN;
    RestartWithOnly({{"localData", record.dump()}});

    EXPECT_EQ(Player().GetMoney(), 0);
    EXPECT_EQ(Player().GetCrystalsCount(), 0);
}

TEST_F(SaveGameTest, QuittingStoresBothStores) {
    Frames(1);
    Player().AddMoney(5);
    Saved().purchaseHistory.push_back({"crystals_1", 0.99f});
    Inventory().playerBoxData.AddBox(Enums::BoxType::shop_1);
    // Nothing is saved by hand here, so quitting alone must store both the record and the
    // inventory.
    Restart();
    EXPECT_EQ(Player().GetMoney(), 20005);
    EXPECT_TRUE(Hub().PlayerPayedMoney);
    EXPECT_EQ(Inventory().playerBoxData.data.size(), 1u);
}

TEST_F(SaveGameTest, GoodsAreNeverStoredWithoutTheirPaymentEvenWhenItComesSecond) {
    Frames(1);
    Inventory().playerBoxData.AddBox(Enums::BoxType::shop_1);
    // The box is saved before its price is taken, and the test calls no save after that. Unless
    // the payment is stored as well, the crash would leave the player with the box and the full
    // 20000.
    Inventory().Save();
    Player().BuyItem(1000);
    CrashAndRestart();
    EXPECT_EQ(Inventory().playerBoxData.data.size(), 1u);
    EXPECT_EQ(Player().GetMoney(), 19000);
}

TEST_F(SaveGameTest, PlayedTimeIsRealTimeCountedOnce) {
    // At a tenth of normal speed, counting game time would give 1.5 seconds instead of 15.
    // Counting the first ten seconds at both saves would give 25.
    Time::SetScale(0.1f);
    Run(10.0);
    Saves().SaveData();
    Saves().SaveData();
    Run(5.0);
    EXPECT_NEAR(Saves().GetTotalPlayedTime(), 15.0f, 0.05f);

    Restart();
    EXPECT_EQ(Saved().sessionTime, 0.0f);
    EXPECT_NEAR(Saves().GetTotalPlayedTime(), 15.0f, 0.05f);
}

TEST_F(SaveGameTest, JunkUnderOneKeyIsKeptAndCostsNoOtherRecord) {
    // An empty text is also what a null reads as.
    const std::pair<std::string, std::function<void(const std::string&)>> junks[] = {
        {"{\"cut", [](const std::string& key) { Prefs::SetString(key, "{\"cut"); }},
        {"[1,2]", [](const std::string& key) { Prefs::SetString(key, "[1,2]"); }},
        {"", [](const std::string& key) { Prefs::SetString(key, ""); }},
        {"7", [](const std::string& key) { Prefs::SetInt(key, 7); }},
        {"0.5", [](const std::string& key) { Prefs::SetFloat(key, 0.5f); }},
    };
    for (const std::string key : {"GameSettings", "DailyEventData", "PlayerVehiclesData", "localData"}) {
        for (const auto& [junk, store] : junks) {
            SCOPED_TRACE(key + " = " + junk);
            // Adding the difference brings the balance to 123 whatever the pass before left.
            Player().AddMoney(123 - Player().GetMoney());
            Hub().GameSettings.CamType = 2;
            Hub().dailyEventData.tickets.Tickets = 1;
            Hub().SaveDailyEventData();
            Restart([&] {
                // A copy kept from the pass before would send the new one to the key ending in
                // .damaged.2.
                Prefs::Delete(key + ".damaged");
                store(key);
            });
            // The second restart shows that the store itself was put right. Junk still lying under
            // the key would be set aside once more.
            Restart();

            // The default tells a kept empty text from a key that does not exist. Junk stored as a
            // number is kept as text.
            EXPECT_EQ(Prefs::GetString(key + ".damaged", "absent"), junk);
            EXPECT_FALSE(Prefs::Has(key + ".damaged.2"));
            // Only what lies under the damaged key returns to its starting value: 20000 for money,
            // 0 for the camera and 3 for tickets.
            EXPECT_EQ(Player().GetMoney(), key == "localData" ? 20000 : 123);
            EXPECT_EQ(Hub().GameSettings.CamType, key == "GameSettings" ? 0 : 2);
            EXPECT_EQ(Hub().dailyEventData.tickets.Tickets, key == "DailyEventData" ? 3 : 1);
            EXPECT_EQ(Inventory().playerVehicleData.data.size(), 3u);
        }
    }
}

TEST_F(SaveGameTest, LaterDamageDoesNotReplaceTheTextKeptFirst) {
    Restart([] { Prefs::SetString("localData", "years of progress"); });
    Restart([] { Prefs::SetString("localData", "a day of progress"); });
    EXPECT_EQ(Prefs::GetString("localData.damaged"), "years of progress");
    EXPECT_EQ(Prefs::GetString("localData.damaged.2"), "a day of progress");
}

TEST_F(SaveGameTest, WhateverIsNewerThanTheSaveGetsARecord) {
    const VORLAN::Data complete = Saved();
    const std::string second = complete.championships[1].name;
    Json old = Json::parse(R"({"maps": [{"id": "Gone", "isUnlocked": true}], "taskData": [{"id": "Gone"}]})");
    // The unknown championship comes first in this text, and the known one has a single flag for
    // its three stages.
    old["championships"] = {{{"name", "Gone"}, {"stagesDone", {false}}}, {{"name", second}, {"stagesDone", {true}}}};
    RestartWithOnly({{"localData", old.dump()}});

    EXPECT_TRUE(Saves().GetMapData("Gone")->isUnlocked);
    EXPECT_EQ(Saved().maps.size(), complete.maps.size() + 1);
    EXPECT_EQ(Saved().taskData.size(), complete.taskData.size() + 1);
    EXPECT_EQ(Saved().gameModes.size(), 9u);
    EXPECT_EQ(Saved().dailyTaskData.size(), complete.dailyTaskData.size());
    EXPECT_EQ(Saved().trialsTaskData.size(), complete.trialsTaskData.size());
    // The order of the complete record wins over that of the text. The unknown entry is kept, but
    // moves to the end.
    for (std::size_t i = 0; i < complete.championships.size(); ++i) {
        EXPECT_EQ(Saved().championships.at(i).name, complete.championships[i].name);
    }
    EXPECT_THAT(Saved().championships[1].stagesDone, ElementsAre(true, false, false));
    EXPECT_EQ(Saved().championships.back().name, "Gone");
    EXPECT_FALSE(Inventory().playerVehicleData.data.empty());
}

TEST_F(SaveGameTest, TheOlderVersionsKeysAreConverted) {
    const std::int64_t boosterEnd = Sim().Now().AddHours(1).ToBinary();
    // In PlayerData, place 0 is the level, place 2 the experience and place 4 the money. The
    // crystals come from CC, so they are 42 and not the 9 that ends the list.
    RestartWithOnly({{"PlayerData", R"({"data": [4, 3100, 100, 2000, 777, 9]})"},
                     {"timeXP", std::to_string(boosterEnd)},
                     {"LastCar", "Bronar"},
                     {"CarrerData", R"({"data": [{"Stages": [true, true, true, true, true, true]},
                                                 {"isSkipped": true, "Stages": [true]}]})"},
                     {"GarageData", R"({"vehiclesInfo": [{"vehicleName": 0, "doHaveVehicle": true, "winCount": 9},
                         {"vehicleName": 18, "doHaveVehicle": true}, {"vehicleName": 18, "doHaveVehicle": true},
                         {"vehicleName": 3}]})"}},
                    {{"CC", 42}, {"TotalLaunches", 10}, {"DayRewards", 6}});

    EXPECT_EQ(Player().GetLevel(), 4);
    EXPECT_EQ(Player().GetExperience(), 100);
    EXPECT_EQ(Player().GetMoney(), 777);
    EXPECT_EQ(Player().GetCrystalsCount(), 42);
    EXPECT_EQ(Player().totalLaunches, 11);
    EXPECT_TRUE(Player().xpBoost);
    EXPECT_EQ(Saved().playerData.rewardDay, 6);
    EXPECT_EQ(Saved().playerData.LastCar, "Bronar");
    // Six old stages are cut to the three there are, and a single one is filled up with false.
    EXPECT_THAT(Saved().championships[0].stagesDone, ElementsAre(true, true, true));
    EXPECT_THAT(Saved().championships[1].stagesDone, ElementsAre(true, false, false));
    EXPECT_TRUE(Saved().championships[1].isSkipped);
    // The three starters come first, and the car listed twice gives one record. The 9 wins of the
    // old garage are not carried over.
    EXPECT_THAT(SavedCars(), ElementsAre(OldVehicleName::Pipit, OldVehicleName::Stroud, OldVehicleName::Yarrow,
                                         OldVehicleName::Bronar));
    EXPECT_EQ(Saves().GetTotalWins(), 0);
    EXPECT_TRUE(Prefs::Has("PlayerData"));
}

TEST_F(SaveGameTest, BrokenOlderKeysFallBackOneByOne) {
    // Zeros are not accepted here as a level or a balance, so each falls back to its starting
    // value.
    RestartWithOnly({{"PlayerData", R"({"data": [0, 0, 0, 0, 0, 0]})"}}, {{"CC", 0}});
    EXPECT_EQ(Player().GetLevel(), 1);
    EXPECT_EQ(Player().GetMoney(), 20000);
    EXPECT_EQ(Player().GetCrystalsCount(), 5);

    // A list that ends after its first number still gives the level, and only the money falls
    // back.
    RestartWithOnly({{"PlayerData", R"({"data": [7]})"}, {"time", "x"}, {"CarrerData", "y"}, {"GarageData", "z"}});
    EXPECT_EQ(Player().GetLevel(), 7);
    EXPECT_EQ(Player().GetMoney(), 20000);
    for (const std::string key : {"time", "CarrerData", "GarageData"}) {
        EXPECT_EQ(Prefs::GetString(key + ".damaged"), Prefs::GetString(key));
    }
}

TEST_F(SaveGameTest, ADailyTaskCountsEveryWordInItsId) {
    // Ids are matched by the words in them, and case counts. RaceWin gains 1 for each of two races
    // and 1 for the win at place 0, which makes 3. Money adds up 300 and 100, while race in small
    // letters gains nothing.
    Saved().dailyTaskData = {{"Drift"}, {"Win"}, {"RaceWin"}, {"Xp"}, {"Money"}, {"Distance"}, {"race"}};
    Saves().UpdateDailyTasksData(0, 1200.0f, 300, 40, 900.5f);
    Saves().UpdateDailyTasksData(1, 0.0f, 100, 0, 0.0f);

    std::vector<float> amounts;
    for (const auto& task : Saved().dailyTaskData) amounts.push_back(task.currentAmount);
    EXPECT_THAT(amounts, ElementsAre(1200.0f, 1.0f, 3.0f, 40.0f, 400.0f, 900.5f, 0.0f));
}

TEST_F(SaveGameTest, StatisticsTakeTheClassFromTheModelAndCannotOverflow) {
    // With no race run yet, the ratio has to be 0 and not the result of dividing by zero.
    EXPECT_EQ(Saves().GetWinLoseRatio(), 0.0f);

    const auto supercar = std::make_shared<CarSetup>(CarSetup::Stock(OldVehicleName::Solmara));
    supercar->doHaveVehicle = true;
    supercar->winCount = 3;
    // Together with the 10 races given to the Pipit below, this would overflow an int. The total
    // stops at INT_MAX instead.
    supercar->raceCount = INT_MAX;
    supercar->TunningMaxSteps = {2, 5};
    Saved().vehiclesData.push_back(supercar);
    Saves().GetCarSetup(OldVehicleName::Pipit)->raceCount = 10;

    EXPECT_EQ(Saves().GetCarTypeWin(Enums::oldCarClass::S), 3.0f);
    EXPECT_EQ(Saves().GetCarTypeWin(Enums::oldCarClass::A), 0.0f);
    EXPECT_EQ(Saves().GetPlayerCarTypeCount(Enums::oldCarClass::A), 1.0f);
    EXPECT_EQ(Saves().GetVehicleTotalWins(OldVehicleName::Solmara), 3.0f);
    EXPECT_EQ(Saves().GetPlayerTuningCount(), 7.0f);
    EXPECT_EQ(Saves().GetTotalRaces(), INT_MAX);
    EXPECT_EQ(Saves().GetMapXp("Nowhere"), 0.0f);
}

TEST_F(SaveGameTest, AnUpdateReplacesEveryRecordOfItsKeyWhereItLies) {
    // The pointer is held while the list grows past 100 records, so the list has to keep its
    // records in place and UpdateData() has to write into them. A vector that reallocates would
    // leave the pointer dangling.
    const VORLAN::GameModeData* held = Saves().GetGameModeData(GameModes::Duel);
    Saved().gameModes.resize(100, {.gameMode = GameModes::Free});
    Saved().gameModes.push_back({.gameMode = GameModes::Duel});
    Saves().UpdateData(VORLAN::GameModeData{.gameMode = GameModes::Duel, .winCount = 4});

    EXPECT_EQ(held->winCount, 4);
    // Both Duel records now have 4 wins, which add up to 8.
    EXPECT_EQ(Saves().GetRaceWinGameMode(GameModes::Duel), 8.0f);
    EXPECT_EQ(Saves().GetRaceWinGameMode(GameModes::Time), 0.0f);
}

}  // namespace
}  // namespace kv
