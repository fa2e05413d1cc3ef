/*
 * Loads, completes and stores the player's record. LoadData3 takes it from storage, converts older
 * keys or starts a new one; DataLoad then adds entries for content that the record lacks and
 * raises OnDataLoaded. While the game runs, OnFrame counts session time, which SaveData2 folds
 * into the total before it writes the record.
 */
#include "data/data_manager.h"

#include "core/game_manager.h"
#include "core/stored_record.h"
#include "data/car_catalogue.h"
#include "data/keyed_records.h"
#include "engine/base/log.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"
#include "progression/championship_catalogue.h"
#include "progression/task_catalogue.h"
#include "vehicles/all_vehicles.h"
#include "world/all_levels.h"

namespace kv::VORLAN {
namespace {

constexpr std::string_view kRecordKey = "localData";

/// With an owned flag for every styling variant that the model has, as a snapshot of the live car would hold.
std::shared_ptr<VehicleUtility::CarSetup> StarterSetup(OldVehicleName model) {
    auto setup = std::make_shared<VehicleUtility::CarSetup>(VehicleUtility::CarSetup::Stock(model));
    const VehicleTemplate* car = GameManager::Access->allVehicles->Find(model);
    // A model without a template keeps its plain stock setup.
    if (car == nullptr) return setup;

    for (const auto part : EnumValues<Enums::StylingPart>()) {
        // Only the first variant starts as owned: a count of 4 gives true, false, false, false. A
        // count of 0 leaves the list empty.
        std::vector<bool> owned{true};
        owned.resize(car->variantCounts[static_cast<int>(part)]);
        setup->SetOwnedFlags(part, std::move(owned));
    }
    return setup;
}

}  // namespace

void DataManager::LoadData3() {
    _isLoading = true;
    ReadRecord();
    DataLoad(std::move(_data));
}

void DataManager::ReadRecord() {
    if (auto stored = LoadStoredRecord<VORLAN::Data>(kRecordKey)) {
        _data = std::move(*stored);
    } else if (GotOldData()) {
        ConvertOldPrefs();
        // What the older keys held passes the checks that the next launch makes, so that it reads the same record.
        JsonNotes notes;
        _data = FromJsonMending<VORLAN::Data>(ToJson(_data), notes);
        for (const std::string& note : notes)
            Log::Warning("the older keys converted to \"{}\" are mended at {}", kRecordKey, note);
    } else {
        InitNewData();
    }
    CheckConvert();
}

void DataManager::InitNewData() {
    _data = {};
    _data.version = CurrentDataVersion;
    // Set before the records are added, because the end times of the trials are computed from it.
    _data.playerData.firstLaunchTime = WallClock::Now().ToBinary();
    AddMissingRecords();
    AddStarterCars();
}

void DataManager::AddStarterCars() {
    const std::vector<CarModel>& catalogue = CarCatalogue::All();
    for (int i = 0; i < std::min(CarCatalogue::kStarterCount, Count(catalogue)); ++i) {
        _data.vehiclesData.push_back(StarterSetup(catalogue[i].model));
    }
    // The list can be empty only if the catalogue is, and front() needs an element.
    if (_data.vehiclesData.empty()) return;

    VehicleUtility::CarSetup& first = *_data.vehiclesData.front();
    first.doHaveVehicle = true;
    _data.playerData.LastCar = EnumName(first.vehicleName);
}

// Runs after every way of reading. An xpToNextLevel of 0 or less marks the player's values as
// unusable, so level, money, crystals and experience all go back to the defaults together, and the
// first car becomes owned.
void DataManager::CheckConvert() {
    PlayerData& player = _data.playerData;
    if (player.xpToNextLevel > 0) return;

    const PlayerData newcomer;
    player.level = newcomer.level;
    player.crystals = newcomer.crystals;
    player.money = newcomer.money;
    player.xp = newcomer.xp;
    player.xpToNextLevel = newcomer.xpToNextLevel;
    player.LastCar = EnumName(OldVehicleName::Pipit);
    if (!_data.vehiclesData.empty()) _data.vehiclesData.front()->doHaveVehicle = true;
}

void DataManager::DataLoad(VORLAN::Data data) {
    _data = std::move(data);
    isLoaded = true;
    // The record is completed while _isLoading is still true, so SaveData2 refuses to write a
    // half-filled one. Listeners are told last, when the record is complete and saving is
    // possible.
    CheckAddNewData();
    _isLoading = false;
    _data.sessionTime = _savedSessionTime = 0.0f;
    _timeCounting = true;
    OnDataLoaded.Raise();
}

void DataManager::CheckAddNewData() {
    // exchange sets the flag and returns its old value, so a later load skips this step while the
    // flag stays true.
    if (!std::exchange(_isDataUpdated, true)) AddMissingRecords();
}

void DataManager::AddMissingRecords() {
    ArrangeChampionships();
    for (const GameModes mode : EnumValues<GameModes>()) AddIfMissing(_data.gameModes, {.gameMode = mode});
    for (const LevelTargetResults& level : AllLevels->levels) AddIfMissing(_data.maps, {.id = level.levelID});
    for (const TaskInfo& task : TasksPrefab->tasks) {
        if (task.IsDaily()) {
            AddIfMissing(_data.dailyTaskData, {.id = task.taskID});
        } else {
            AddIfMissing(_data.taskData, {.id = task.taskID});
        }
    }
    const std::int64_t firstLaunch = _data.playerData.firstLaunchTime;
    for (const TrialInfo& trial : TrialsPrefab->trials) {
        // Without a known first launch the end stays 0 instead of being counted from a meaningless
        // date.
        const std::int64_t end = firstLaunch == 0 ? 0 : trial.EndsAt(DateTime::FromBinary(firstLaunch)).ToBinary();
        AddIfMissing(_data.trialsTaskData, {.id = trial.taskID, .currentAmounts = trial.startAmounts, .endTime = end});
    }
}

/// The career reads its records by position, so they are put in its order, each with a flag for every stage.
/// Records of championships that no longer exist end up behind them.
void DataManager::ArrangeChampionships() {
    auto& records = _data.championships;
    int position = 0;
    for (const ChampionshipInfo& championship : CareerPrefab->championships) {
        AddIfMissing(records, {.name = championship.ChampionshipID});
        // Taken only after the insertion, which may move the vector's storage and leave an earlier
        // reference dangling.
        ChampionshipData& record = records[position++];
        // Brings the record to its place without losing the one that stood there. For a career of
        // A, B and records B, A, the first swap gives A, B and the second swaps B with itself.
        std::swap(record, *FindRecord(records, championship.ChampionshipID));

        const std::size_t stageCount = championship.championshipStages.ChampionshipRaces.size();
        // Only grows, so flags already earned survive when a championship has fewer stages than
        // before.
        if (record.stagesDone.size() < stageCount) record.stagesDone.resize(stageCount);
    }
}

void DataManager::OnFrame() {
    if (_timeCounting) _data.sessionTime += Time::RealDelta();
}

void DataManager::OnLateFrame() {
    if (_savedThisFrame) SaveData();
    // Cleared after the save, so that a store made during it does not ask for another in the next
    // frame.
    _savedThisFrame = false;
}

float DataManager::UnsavedSessionTime() const {
    return std::max(_data.sessionTime - _savedSessionTime, 0.0f);
}

float DataManager::GetTotalPlayedTime() const {
    return _data.totalPlayedTime + UnsavedSessionTime();
}

void DataManager::SaveData2() {
    // Before loading is done, a save would replace the stored record with an incomplete one.
    if (_isLoading || !isLoaded) return;

    _isSaving = true;
    // Must come before _savedSessionTime moves on, or the unsaved seconds would be lost. With a
    // total of 100, a session of 30 and 20 already saved, the total becomes 110, and saving again
    // at once adds nothing.
    _data.totalPlayedTime = GetTotalPlayedTime();
    _savedSessionTime = std::max(_savedSessionTime, _data.sessionTime);
    _data.saveDate = WallClock::Now().ToBinary();
    LocalSave();
    _isSaving = false;
    _savedThisFrame = true;
}

void DataManager::LocalSave() {
    if (isLoaded) StoreRecord();
}

void DataManager::StoreRecord() const {
    Prefs::SetString(kRecordKey, ToJson(_data));
}

}  // namespace kv::VORLAN
