/*
 * Covers what a player finds on the first start and after the save has been damaged. The tests
 * write junk under single keys or blank out parts of the database file, restart, and expect the
 * same starting kit again. The damaged content has to be kept aside, both for a key and for the
 * file.
 */
#include "data/inventory/player_data_manager.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "progression/daily_event_data.h"
#include "support/game_test.h"

namespace kv {
namespace {

class FirstLaunch : public GameTest {
protected:
    static void ExpectTheStartersKit() {
        EXPECT_EQ(Hub().Player.GetMoney(), 20000);
        EXPECT_EQ(Hub().Player.GetCrystalsCount(), 5);
        const auto& cars = Hub().playerDataManager->playerVehicleData.data;
        EXPECT_EQ(cars.size(), 3u);
        for (const auto& car : cars) EXPECT_EQ(car->installedDetails.size(), 6u);
        EXPECT_TRUE(HasControl("HomeNew.OpenMyVehicles"));
    }
};

TEST_F(FirstLaunch, GivesTheStartersKitOnce) {
    ExpectTheStartersKit();
    Restart();
    ExpectTheStartersKit();
    // Three cars with six details make 18, so a second kit handed out on restart would show here.
    EXPECT_EQ(Hub().playerDataManager->playerDetailData.data.size(), 18u);
}

TEST_F(FirstLaunch, JunkUnderAnyKeyIsKeptAndTheGarageStillOpens) {
    // The rounds share one save, so the kit has to come back whole after each of the eight keys in
    // turn.
    for (const std::string key :
         {"localData", "GameSettings", "DailyEventData", "PlayerDetailsData", "PlayerVehiclesData", "PlayerBoxesData",
          "PlayerStoreDetailsData", "PlayerCareerData"}) {
        SCOPED_TRACE(key);
        Prefs::SetString(key, "junk");
        // Without the commit the kill could come before the junk is written.
        Prefs::Commit();
        KillAndRestart();
        ExpectTheStartersKit();
        EXPECT_EQ(Prefs::GetString(key + ".damaged"), "junk");
    }
}

TEST_F(FirstLaunch, StoresTheDailyEventAsItWasLoaded) {
    KillAndRestart();
    const auto stored = FromJson<DailyEventDataToSave>(Prefs::GetString("DailyEventData"));
    EXPECT_EQ(stored.LastDay, 0) << "the day's first stage is drawn in memory only";
    EXPECT_TRUE(stored.stage.races.empty());

    // Taken once, so the comparison after the restart does not depend on the clock.
    const std::int64_t today = game->Now().ToBinary();
    Hub().dailyEventData.LastDay = today;
    Hub().SaveDailyEventData();
    Wait(0.1);
    KillAndRestart();
    EXPECT_EQ(FromJson<DailyEventDataToSave>(Prefs::GetString("DailyEventData")).LastDay, today);
}

TEST_F(FirstLaunch, ADamagedPageIsToldOfOnceWithWhatItCost) {
    errorsExpected = true;
    // The game has to let go of the file before its bytes are read and replaced.
    game->Quit();
    // The rows of the table that hold the cars.
    const std::filesystem::path file = folder.Path() / "prefs.db";
    std::string bytes = Files::Read(file).value();
    constexpr std::size_t kPage = 4096;
    // Starts at the second page, bytes 4096 to 8191, and leaves the first as it is. A page is
    // blanked when it has both the leading byte and the text.
    for (std::size_t start = kPage; start < bytes.size(); start += kPage) {
        const std::string_view page = std::string_view(bytes).substr(start, kPage);
        if (page[0] == 0x0d && page.find("\"vehicleName\"") != std::string_view::npos) {
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), kPage, '\0');
        }
    }
    // Guards the test itself: if no page matched, nothing was damaged and the rest would prove
    // nothing.
    ASSERT_NE(bytes, Files::Read(file).value());
    ASSERT_TRUE(Files::Replace(file, bytes));

    KillAndRestart();
    EXPECT_TRUE(Shows("Saved game damaged"));
    EXPECT_TRUE(Shows("your cars"));
    EXPECT_EQ(Files::Read(folder.Path() / "prefs.db.damaged"), bytes);
    ExpectTheStartersKit();
    Restart();
    EXPECT_FALSE(Shows("Saved game damaged"));
}

}  // namespace
}  // namespace kv
