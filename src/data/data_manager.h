#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "data/enums.h"
#include "data/save_data.h"
#include "engine/scene/component.h"

namespace kv {
struct AllLevels;
struct CarrierData;
struct ChampionshipCatalogue;
struct TaskCatalogue;
}  // namespace kv

namespace kv::VORLAN {

/// The save-game store. It owns the record under "localData"; changes stay in memory until `SaveData`.
class DataManager final : public Component {
public:
    static constexpr int kStepOrder = 10000;  ///< After everything that may change the record.
    static constexpr int CurrentDataVersion = 1;
    static constexpr std::string_view SaveName = "SaveData";

    // What a record is made from; set by the boot scene.
    const ChampionshipCatalogue* CareerPrefab = nullptr;
    const kv::AllLevels* AllLevels = nullptr;
    const TaskCatalogue* TasksPrefab = nullptr;
    const TaskCatalogue* TrialsPrefab = nullptr;

    Event<> OnDataLoaded;
    Event<> OnDataLoadFail;  ///< Never raised: a load always ends with a record.
    bool isLoaded = false;

    VORLAN::Data& Data() { return _data; }
    const VORLAN::Data& Data() const { return _data; }

    // Loading

    /// Puts in place the stored record, else one converted from the older version's keys, else a new one.
    void LoadData() { LoadData3(); }
    void LoadData3();
    bool GotOldData() const;
    /// These three work on `Data()`; `DataLoad` finishes the load.
    void ConvertOldPrefs();
    void InitNewData();
    void CheckConvert();
    void DataLoad(VORLAN::Data data);
    /// Adds the records of whatever is newer than the save. Once in a run.
    void CheckAddNewData();

    // Saving. Nothing is written before the load. `GameManager::SaveProgress` writes the inventory as well.

    /// What else the record takes in during this frame is stored too, so the order of paying and saving is free.
    void SaveData() { SaveData2(); }
    void SaveData2();
    void LocalSave();
    void SaveData(std::span<const std::byte> /*data*/) {}
    void SaveBackUpData() {}

    /// Real seconds over all runs.
    float GetTotalPlayedTime() const;

    // The stored records themselves, or null.

    GameModeData* GetGameModeData(GameModes mode);
    MapData* GetMapData(std::string_view mapID);
    TaskData* GetTaskData(std::string_view taskName);
    DailyTaskData* GetDailyTaskData(std::string_view taskName);
    TrialTaskData* GetTrialTaskData(std::string_view taskName);
    std::shared_ptr<VehicleUtility::CarSetup> GetCarSetup(OldVehicleName carName);

    // Updates in memory. A list replaces the list; a record replaces every record with its key.

    void UpdateData(const PlayerData& playerData) { _data.playerData = playerData; }
    void UpdateData(const std::deque<ChampionshipData>& championships) { _data.championships = championships; }
    void UpdateData(const std::deque<GameModeData>& gameModes) { _data.gameModes = gameModes; }
    void UpdateData(const std::deque<MapData>& maps) { _data.maps = maps; }
    void UpdateData(const VORLAN::Data::CarSetups& carSetups) { _data.vehiclesData = carSetups; }
    void UpdateData(const GameModeData& gameModeData);
    void UpdateData(const MapData& mapData);
    void UpdateData(const VehicleUtility::CarSetup& carSetup);
    void UpdateData(const TaskData& taskData);
    void UpdateData(const DailyTaskData& dailyTaskData);
    /// Trials change their records in place.
    void UpdateData(const TrialTaskData& /*trialTaskData*/) {}

    /// Copies a snapshot's flags into the championship records by position, as far as both reach.
    void TakeChampionships(const CarrierData& snapshot);

    /// Counts a finished race towards the daily tasks. A task's id says what it counts, by the words it contains:
    /// Drift, Win, Race, Xp, Money or Distance.
    void UpdateDailyTasksData(int playerPosition, float playerDriftPoints, int moneyPrize, int xpPrize,
                              float playerDistance);

    // Statistics over the car setups. Here and below, a record that does not exist counts as 0.

    float GetTotalDriftPoints() const;
    float GetTotalMoney() const;
    float GetTotalXp() const;
    float GetRaceCount() const;
    float GetGlobalTravelDistance() const;
    int GetTotalRaces() const;
    int GetTotalWins() const;
    float GetWinLoseRatio() const;

    // By game mode

    float GetGameModeDriftPoints(GameModes gameMode) const;
    float GetGameModeMoney(GameModes gameMode) const;
    float GetGameModeXp(GameModes gameMode) const;
    float GetGameModeDistance(GameModes gameMode) const;
    float GetRaceCountGameMode(GameModes gameMode) const;
    float GetRaceWinGameMode(GameModes gameMode) const;
    float GetRaceWin() const;

    // By car model

    float GetVehicleDriftPoints(OldVehicleName vehicle) const;
    float GetVehicleXp(OldVehicleName vehicle) const;
    float GetVehicleMoney(OldVehicleName vehicle) const;
    float GetVehicleTotalWins(OldVehicleName vehicle) const;
    float GetVehicleDistance(OldVehicleName vehicle) const;

    // By track

    float GetMapXp(std::string_view levelId) const;
    float GetMapMoney(std::string_view levelId) const;
    float GetMapDrift(std::string_view levelId) const;
    float GetMapRaceCount(std::string_view levelId) const;
    float GetMapDistance(std::string_view levelId) const;
    float GetRaceWinMap(std::string_view levelId) const;

    // By car class

    float GetCarTypeDriftPoints(Enums::oldCarClass carType) const;
    float GetCarTypeXp(Enums::oldCarClass carType) const;
    float GetCarTypeMoney(Enums::oldCarClass carType) const;
    float GetCarTypeWin(Enums::oldCarClass carType) const;
    float GetPlayerCarTypeCount(Enums::oldCarClass carType) const;

    // Possessions

    float GetPlayerVehicleCount() const;
    float GetPlayerTuningCount() const;
    float GetPlayerStylingCount() const;
    float GetChampionshipWins() const;
    float GetTotalPurchaseRevenue() const;

    // The enciphered file and the cloud (legacy/data_manager_file.cpp). No flow of the game takes these ways.
    // Without a pass phrase in the configuration, whatever needs the file logs an error and gives false.

    /// Puts the file's record in place. Without one it loads as `LoadData3` does, and writes the file.
    bool LoadData2();
    /// Reads the file in the background into `_localData`, and then raises `OnAsyncLocalDataLoaded`.
    bool LoadLocalData();
    /// Writes the record as it is now to the file, in the background.
    bool SaveLocalData();
    /// Reads the bytes in the background into `_cloudData`.
    void AsyncLoadCloudData(std::vector<std::byte> data);
    void LoadCloudData() {}
    /// Puts `_localData` or `_cloudData` in place. The player chooses when the cloud's has been played for less.
    void ChooseRecord(bool signedIn);

    /// Moves the cars that the oldest version stored, each under its model's name, into the saved record.
    bool OldConfig();
    /// Tries the conversion, and keeps nothing.
    void LoadDataIV();
    static void CreateFakeOldPlayerData();
    /// One of the two, combined with the other if `one` is owned.
    static VehicleUtility::CarSetup& GetNewest(VehicleUtility::CarSetup& one, VehicleUtility::CarSetup& two);

    static std::filesystem::path FilePath();

    std::optional<VORLAN::Data> _localData;
    std::optional<VORLAN::Data> _cloudData;
    Event<> OnAsyncLocalDataLoaded;
    Event<> OnAsyncLocalDataSaved;  ///< Never raised.
    bool _oldCarConfig = false;     ///< What `OldConfig` gave to `ChooseRecord`.

    // Each is cleared when its background task starts, and set when that has succeeded.
    bool _loadingLocalData = false;
    bool _loadingCloudData = false;
    bool _savingLocalData = false;
    bool _savingCloudData = false;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    /// Into `Data()`: the stored record, else a converted or a new one.
    void ReadRecord();
    void StoreRecord() const;
    void AskPlayerForRecord();
    void AddMissingRecords();
    void ArrangeChampionships();
    void AddStarterCars();
    float UnsavedSessionTime() const;

    VORLAN::Data _data;
    bool _isLoading = false;
    bool _isSaving = false;
    bool _savedThisFrame = false;
    bool _isDataUpdated = false;
    bool _timeCounting = false;
    float _savedSessionTime = 0.0f;  ///< The share of the session that `totalPlayedTime` already holds.
};

}  // namespace kv::VORLAN
