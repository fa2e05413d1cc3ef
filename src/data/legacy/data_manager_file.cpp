/*
 * Moves the player's record between memory, the enciphered local file and the bytes that come from
 * the cloud, and picks the copy to play on. Background tasks do the slow work, and a routine that
 * looks at them once a frame stores their results in the manager. The local and cloud loads must
 * have finished before ChooseRecord compares them. The last part brings values from older keys
 * into the present record.
 */
#include "data/data_manager.h"

#include <future>

#include "core/game_manager.h"
#include "core/stored_record.h"
#include "data/car_catalogue.h"
#include "data/keyed_records.h"
#include "data/legacy/data_conflict.h"
#include "data/legacy/record_bytes.h"
#include "data/legacy/save_file.h"
#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "services/config/config.h"

namespace kv::VORLAN {
namespace {

using VehicleUtility::CarSetup;

constexpr std::size_t kShortestCloudRecord = 11;  ///< Bytes.

/// The latest background write. Whatever else uses the file waits for it, and so does the application's end.
AppLocal<std::shared_future<bool>> lastWrite;

void Await(const std::shared_future<bool>& write) {
    // The future is invalid until a first write has begun, and waiting on an invalid one is
    // undefined.
    if (write.valid()) write.wait();
}

/// Calls `done(result)` in the first frame that finds the task finished.
template <class Future, class Done>
Routine WhenDone(Future task, Done done) {
    // Yielding comes before the first test, so done runs in a later frame even when the task has
    // already finished.
    do {
        co_await NextFrame();
    } while (task.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    done(task.get());
}

std::optional<SaveFile> ConfiguredFile() {
    SaveFile file{DataManager::FilePath(), Config::PassPhrase()};
    if (!file.passPhrase.empty()) return file;
    Log::Error("the save file cannot be used: config.json gives no \"passPhrase\"");
    return std::nullopt;
}

std::optional<Data> TakeRecord(const SaveFile& file, SaveFile::Contents contents) {
    // LoadData2 goes on to write a new file at the same path, so a damaged one has to be moved
    // first or it would be replaced.
    if (contents.damaged) Log::Warning("the save file cannot be read; it is kept as {}", file.SetAside().string());
    return std::move(contents.record);
}

bool Reported(bool written) {
    if (!written) Log::Error("the save file {} could not be written", DataManager::FilePath().string());
    return written;
}

DataConflict::DataConflict_Data SummaryOf(const Data& record) {
    const PlayerData& player = record.playerData;
    return {player.level, player.money, player.crystals, DateTime::FromBinary(record.saveDate)};
}

}  // namespace

// The file

std::filesystem::path DataManager::FilePath() {
    return Files::DataFolder() / "localData";
}

// Works on the calling thread: it waits for a running write, reads the file and, when that gives
// no record, runs LoadData3 and writes _data out at once. False means either that there is no pass
// phrase or that this write failed; in the second case LoadData3 has already run.
bool DataManager::LoadData2() {
    const std::optional<SaveFile> file = ConfiguredFile();
    if (!file) return false;
    Await(*lastWrite);
    _localData = TakeRecord(*file, file->Read());
    if (_localData) {
        DataLoad(*_localData);
        return true;
    }
    LoadData3();
    SaveData();
    return Reported(file->Write(ToJson(_data)));
}

bool DataManager::LoadLocalData() {
    const std::optional<SaveFile> file = ConfiguredFile();
    if (!file) return false;
    // False while the read is under way and true once its result is stored, even if that result is
    // no record.
    _loadingLocalData = false;
    auto reading = std::async(std::launch::async, [file, write = *lastWrite] {
        Await(write);
        return file->Read();
    });
    StartRoutine(WhenDone(std::move(reading), [this, file](SaveFile::Contents contents) {
        _localData = TakeRecord(*file, std::move(contents));
        _loadingLocalData = true;
        OnAsyncLocalDataLoaded.Raise();
    }));
    return true;
}

bool DataManager::SaveLocalData() {
    const std::optional<SaveFile> file = ConfiguredFile();
    if (!file || !isLoaded) return false;
    // The JSON below is made on the calling thread, so later changes to _data do not reach the
    // worker.
    _savingLocalData = false;
    *lastWrite = std::async(std::launch::async, [file, json = ToJson(_data), earlier = *lastWrite]() mutable {
        // Each write waits for the one before it, so two quick saves land in call order. The
        // exchange empties the captured future, so a finished write does not keep its forerunner
        // alive.
        Await(std::exchange(earlier, {}));
        return file->Write(json);
    });
    StartRoutine(WhenDone(*lastWrite, [this](bool written) { _savingLocalData = Reported(written); }));
    return true;
}

// The cloud

void DataManager::AsyncLoadCloudData(std::vector<std::byte> data) {
    _loadingCloudData = false;
    auto reading = std::async(std::launch::async, [bytes = std::move(data)] {
        return bytes.size() < kShortestCloudRecord ? std::nullopt : FromByteArray<VORLAN::Data>(bytes);
    });
    StartRoutine(WhenDone(std::move(reading), [this](std::optional<VORLAN::Data> record) {
        _cloudData = std::move(record);
        _loadingCloudData = true;
    }));
}

// The cloud's record wins unless the local one was played longer, and then the player decides.
// With 3600 s in the cloud and 4000 s here the dialog opens; with 4000 s on both sides the cloud's
// is loaded without asking.
void DataManager::ChooseRecord(bool signedIn) {
    const bool hasCloud = signedIn && _cloudData;
    if (hasCloud && _localData && _cloudData->totalPlayedTime < _localData->totalPlayedTime) {
        AskPlayerForRecord();
    } else if (hasCloud || _localData) {
        DataLoad(hasCloud ? *_cloudData : *_localData);
    } else {
        _oldCarConfig = OldConfig();
        LoadData3();
    }
}

void DataManager::AskPlayerForRecord() {
    DataConflict* dialog = GameManager::Access ? GameManager::Access->DataConflict.Get() : nullptr;
    if (dialog == nullptr) return DataLoad(*_localData);

    const auto endQuestion = [this, dialog] {
        dialog->OnLocalChoose.Unsubscribe(this);
        dialog->OnCloudChoose.Unsubscribe(this);
    };
    const auto choose = [this, endQuestion](const VORLAN::Data& record) {
        return [this, endQuestion, record] {
            endQuestion();
            DataLoad(record);
        };
    };
    // Clears the handlers of an earlier question left unanswered, so that one choice does not load
    // twice.
    endQuestion();
    dialog->OnLocalChoose.Subscribe(this, choose(*_localData));
    dialog->OnCloudChoose.Subscribe(this, choose(*_cloudData));
    dialog->Show(SummaryOf(*_cloudData), SummaryOf(*_localData));
}

// The older versions' keys

bool DataManager::OldConfig() {
    if (!Prefs::Has(EnumName(OldVehicleName::Pipit))) return false;
    if (!isLoaded) ReadRecord();

    for (const CarModel& car : CarCatalogue::All()) {
        const std::string_view key = EnumName(car.model);
        if (std::optional<CarSetup> setup = LoadStoredRecord<CarSetup>(key); setup && setup->doHaveVehicle) {
            // AddIfMissing compares cars by vehicleName, so the name must be set before that call.
            setup->vehicleName = car.model;
            AddIfMissing(_data.vehiclesData, std::make_shared<CarSetup>(*setup));
            UpdateData(*setup);
        }
        Prefs::Delete(key);
    }
    // In the frame of the deletions, and so in their transaction: no crash can take the keys and lose the cars.
    StoreRecord();
    return true;
}

void DataManager::LoadDataIV() {
    if (LoadStoredRecord<VORLAN::Data>("localData2") || !GotOldData()) return;
    // The record is put back at the end, so whatever ConvertOldPrefs leaves in _data is discarded.
    VORLAN::Data present = std::move(_data);
    ConvertOldPrefs();
    _data = std::move(present);
}

void DataManager::CreateFakeOldPlayerData() {
    Prefs::SetString("PlayerData", ToJson(PlayerProfile::PlayerData(0, 0, 0, 0, 0.0f, 0, false, 0)));
    Prefs::SetInt("CC", 0);
}

// Returns a reference to one of its arguments, which Combine may have changed in place. When the
// first is not owned, the second comes back untouched, even if it is not owned either.
CarSetup& DataManager::GetNewest(CarSetup& one, CarSetup& two) {
    if (!one.doHaveVehicle) return two;
    CarSetup& kept = two.doHaveVehicle ? one : two;
    kept.Combine(two.doHaveVehicle ? two : one);
    return kept;
}

}  // namespace kv::VORLAN
