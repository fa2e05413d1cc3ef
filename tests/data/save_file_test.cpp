/*
 * Follows a player's record through the enciphered save file, the cloud's bytes and the keys of
 * older versions. A pass phrase has to be set before the file can be written or read.
 * LoadLocalData() and AsyncLoadCloudData() work in the background and leave their results in
 * _localData and _cloudData; the record in play changes later, in ChooseRecord() or LoadData2().
 */
#include "content/kit/kit.h"
#include "content/screens/legacy/data_conflict_dialog.h"
#include "data/legacy/data_conflict.h"
#include "data/legacy/record_bytes.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "services/config/config.h"
#include "support/hub_test.h"
#include "vehicles/all_vehicles.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::Not;
using VehicleUtility::CarSetup;

class SaveFileTest : public HubTest {
protected:
    // The phrase is pasted into the JSON as it stands, so it must hold no quote or backslash.
    void SetPassPhrase(const std::string& phrase) {
        ASSERT_TRUE(Files::Replace(DataFolder() / "config.json", R"({"passPhrase": ")" + phrase + "\"}"));
        Config::Reload();
    }

    /// The background tasks take real time, of which a simulated frame has almost none.
    void Await(const bool& done) {
        ASSERT_TRUE(Sim().RunUntil([&done] { return done; }, 1e5));
    }

    static VORLAN::Data RecordWith(int money, float playedTime) {
        VORLAN::Data record = Saved();
        record.playerData.money = money;
        record.totalPlayedTime = playedTime;
        return record;
    }

    static int Money() { return Saved().playerData.money; }
    static std::filesystem::path File() { return VORLAN::DataManager::FilePath(); }
};

TEST_F(SaveFileTest, TheLastOfSeveralSavesComesBackFromTheEncipheredFile) {
    SetPassPhrase("open sesame");
    for (const int money : {111, 222, 333}) {
        Saved().playerData.money = money;
        ASSERT_TRUE(Saves().SaveLocalData());
    }
    // With Prefs emptied, the file is the one place the 333 can come from.
    Restart([] { Prefs::DeleteAll(); });
    EXPECT_THAT(Files::Read(File()).value(), Not(HasSubstr("money")));

    int announced = 0;
    Saves().OnAsyncLocalDataLoaded.Subscribe(&Hub(), [&] { announced = Saves()._localData.value().playerData.money; });
    ASSERT_TRUE(Saves().LoadLocalData());
    // This flag turns true when loading has ended, which is what Await() waits for.
    Await(Saves()._loadingLocalData);
    EXPECT_EQ(announced, 333);

    EXPECT_NE(Money(), 333);
    ASSERT_TRUE(Saves().LoadData2());
    EXPECT_EQ(Money(), 333);
}

TEST_F(SaveFileTest, WithoutAPassPhraseTheFileIsRefused) {
    EXPECT_FALSE(Saves().LoadData2());
    EXPECT_FALSE(Saves().LoadLocalData());
    EXPECT_FALSE(Saves().SaveLocalData());
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_THAT(Log::RecentErrors(), testing::Contains(HasSubstr("passPhrase")));
}

TEST_F(SaveFileTest, AnUnreadableFileIsKeptAndTheStoredProgressGoesOn) {
    SetPassPhrase("first");
    Saved().playerData.money = 4321;
    Saves().SaveData();
    ASSERT_TRUE(Saves().LoadData2());
    const std::string first = Files::Read(File()).value();

    SetPassPhrase("second");
    // The file cannot be read with the new phrase, yet loading succeeds: the old bytes are set
    // aside, a new file takes their place and the progress is kept.
    ASSERT_TRUE(Saves().LoadData2());
    EXPECT_EQ(Files::Read(File().string() + ".damaged"), first);
    EXPECT_NE(Files::Read(File()).value(), first);
    EXPECT_EQ(Money(), 4321);
}

TEST_F(SaveFileTest, CloudBytesAreReadOnlyAsARecord) {
    const VORLAN::Data record = RecordWith(777, 1.0f);
    const std::vector<std::byte> whole = VORLAN::ObjectToByteArray(&record);
    const std::vector<std::byte> tooShort{std::byte{'{'}, std::byte{'}'}};
    // The whole record comes first, so the two broken ones also show that an earlier result does
    // not linger in _cloudData.
    for (const auto& bytes : {whole, tooShort, std::vector(whole.begin(), whole.end() - 1)}) {
        Saves().AsyncLoadCloudData(bytes);
        Await(Saves()._loadingCloudData);
        EXPECT_EQ(Saves()._cloudData ? Saves()._cloudData->playerData.money : 0, bytes == whole ? 777 : 0);
    }
}

TEST_F(SaveFileTest, ThePlayerIsAskedOnlyWhenTheCloudsRecordIsBehind) {
    DataConflict& dialog = BuildDataConflict(kit::NewCanvas(nullptr, "Canvas"));
    Hub().DataConflict = dialog;
    // Equal played time does not count as behind, so a signed-in player gets the cloud's 200
    // unasked, while a signed-out one gets the local 100.
    Saves()._localData = RecordWith(100, 50.0f);
    Saves()._cloudData = RecordWith(200, 50.0f);
    Saves().ChooseRecord(/*signedIn=*/true);
    EXPECT_EQ(Money(), 200);
    Saves().ChooseRecord(/*signedIn=*/false);
    EXPECT_EQ(Money(), 100);

    Saves()._cloudData = RecordWith(300, 49.0f);
    // A played time of 49 against 50 puts the cloud behind. The record stays as it was until the
    // dialog is answered, and only the first answer counts.
    Saves().ChooseRecord(/*signedIn=*/true);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(dialog.local.cashCount->GetText(), "100");
    EXPECT_EQ(dialog.cloud.cashCount->GetText(), "300");
    dialog.SelectCloudData();
    dialog.SelectLocalData();
    EXPECT_EQ(Money(), 300);
}

TEST_F(SaveFileTest, TheOldestVersionsCarsReachTheStoredRecordAsTheirKeysGo) {
    EXPECT_FALSE(Saves().OldConfig());
    const OldVehicleName model = Hub().allVehicles->allVehicles.back().CarName();
    CarSetup owned = CarSetup::Stock(model);
    owned.doHaveVehicle = true;
    owned.TunningProgress[2] = 4;
    Prefs::SetString("Pipit", "not a setup");
    Prefs::SetString(EnumName(model), ToJson(owned));

    Saves().ChooseRecord(/*signedIn=*/false);
    EXPECT_TRUE(Saves()._oldCarConfig);
    // The crash leaves no later chance to save, so the car must be in the stored record by the
    // time its old key is deleted, or it would be lost.
    CrashAndRestart();
    ASSERT_NE(Saves().GetCarSetup(model), nullptr);
    EXPECT_EQ(Saves().GetCarSetup(model)->TunningProgress[2], 4);
    EXPECT_FALSE(Prefs::Has(EnumName(model)) || Prefs::Has("Pipit"));
    EXPECT_EQ(Prefs::GetString("Pipit.damaged"), "not a setup");
}

TEST_F(SaveFileTest, TheUnfinishedConversionKeepsNothingOfAFakeOlderProfile) {
    Saved().playerData.money = 4321;
    const std::string before = ToJson(Saved());
    VORLAN::DataManager::CreateFakeOldPlayerData();
    ASSERT_TRUE(Saves().GotOldData());
    Saves().LoadDataIV();
    EXPECT_EQ(ToJson(Saved()), before);

    Saves().ConvertOldPrefs();
    EXPECT_EQ(Money(), 0);
}

TEST_F(SaveFileTest, TheNewestOfTwoSetupsHasTheBestOfBothOnceTheFirstIsOwned) {
    // If the first setup is not owned, the second comes back with its own steps, 0 and 3.
    // Otherwise each place gets the higher of both: max(5, 0) = 5 and max(0, 3) = 3. The first is
    // returned only when both are owned.
    for (const auto& [ownsOne, ownsTwo, givesOne, step] :
         {std::tuple{false, true, false, 0}, {true, true, true, 5}, {true, false, false, 5}}) {
        CarSetup one = CarSetup::Stock(OldVehicleName::Pipit);
        CarSetup two = one;
        one.doHaveVehicle = ownsOne;
        two.doHaveVehicle = ownsTwo;
        one.TunningProgress[0] = 5;
        two.TunningProgress[1] = 3;
        const CarSetup& newest = VORLAN::DataManager::GetNewest(one, two);
        // The result is one of the two arguments and not a copy, so it lives only as long as they
        // do.
        EXPECT_EQ(&newest, givesOne ? &one : &two);
        EXPECT_EQ(newest.TunningProgress[0], step);
        EXPECT_EQ(newest.TunningProgress[1], 3);
    }
}

}  // namespace
}  // namespace kv
