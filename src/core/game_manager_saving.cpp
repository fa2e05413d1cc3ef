/*
 * Moves the hub's state to and from storage. Settings and the daily event's record are stored as
 * JSON under keys of their own, while the booster's time and the championships go into the
 * save-game data and are written by `SaveProgress`. `OnDataLoaded` has to run before the daily
 * event can be saved. It needs `DataManager`, as do the timestamps and championships, whereas
 * `SaveProgress` copes without one.
 */
#include "core/game_manager.h"
#include "core/save_messages.h"
#include "core/stored_record.h"
#include "data/car_catalogue.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/render/graphics.h"
#include "engine/text/localization.h"
#include "services/adverts/ads_manager.h"
#include "ui/widgets/dialog.h"

namespace kv {
namespace {

// Changing a key cuts players off from what they have stored: nothing is found under the new one,
// and defaults take its place.
constexpr std::string_view kSettingsKey = "GameSettings";
constexpr std::string_view kDailyEventKey = "DailyEventData";

}  // namespace

void GameManager::OnDataLoaded() {
    if (AdsManager) AdsManager->Init();
    Player.GetPlayerData();
    PlayerPayedMoney = !DataManager->Data().purchaseHistory.empty();
    dailyEventData = LoadStoredRecord<DailyEventDataToSave>(kDailyEventKey).value_or(DailyEventDataToSave());
    // Until this is set `SaveDailyEventData` does nothing, so an early call cannot replace the
    // stored record with an empty one.
    dailyEventDataWasInited = true;
    // Stored as soon as it is loaded, a fresh one included.
    Prefs::SetString(kDailyEventKey, ToJson(dailyEventData));
    OnPlayerDataLoaded.Raise();
    ReportDamagedSave();
    // A stored time of 0 stands for none. The booster's end is then the present moment, so no
    // boost is left to run.
    Player.LoadTime(ReadTimestamp(PlayerProfile::kBoosterKey, WallClock::Now()));
}

void GameManager::SaveProgress() {
    if (playerDataManager) playerDataManager->Save();
    if (DataManager) DataManager->SaveData();
}

void GameManager::SaveDailyEventData() {
    if (!dailyEventDataWasInited) return;
    Prefs::SetString(kDailyEventKey, ToJson(dailyEventData));
    SaveProgress();
}

void GameManager::ReportWriteFailure(const Prefs::WriteFailure& failure) {
    // Early in start-up the dialog may not be set yet, and the failure then goes unshown.
    if (!dialog) return;
    dialog->ShowDialog(Localization::Translate("SaveFailedHeader"), WriteFailureText(failure),
                       Localization::Translate("OK"));
}

void GameManager::ReportDamagedSave() {
    const auto& damage = Prefs::Damage();
    if (!damage || !info) return;
    const std::string lost = LostRecordsText(*damage);
    if (lost.empty()) return;
    info->ShowInfoMesage(Localization::Translate("SaveDamagedHeader"),
                         fmt::format("{}\n{}", lost, damage->keptAs.string()));
}

void GameManager::LoadSettings() {
    const auto defaults = SettingsToSave::DefaultsFor(Graphics::kShaderLevel);
    const auto stored = LoadStoredRecord(kSettingsKey, defaults);
    GameSettings = stored.value_or(defaults);
    // With no stored record the defaults are written at once, so the next start finds one.
    if (!stored) SaveSettings();
}

void GameManager::SaveSettings() {
    Prefs::SetString(kSettingsKey, ToJson(GameSettings));
}

DateTime GameManager::ReadTimestamp(std::string_view /*key*/, DateTime fallback) const {
    const std::int64_t stored = DataManager->Data().playerData.xpTime;
    return stored == 0 ? fallback : DateTime::FromBinary(stored);
}

void GameManager::WriteTimestamp(std::string_view /*key*/, DateTime time) {
    // Changes the data in memory; the next `SaveProgress` stores it.
    DataManager->Data().playerData.xpTime = time.ToBinary();
}

void GameManager::RememberCarrier(CarrierData snapshot) {
    carrierData = std::move(snapshot);
    carrerWasInited = true;
}

void GameManager::UpdateCarrier(const ChampionshipStages& stages) {
    carrierData.UpdateChampionship(currentChampionshipID, stages);
    SaveCarrier();
}

void GameManager::SaveCarrier() {
    DataManager->TakeChampionships(carrierData);
}

bool GameManager::PlayerGotAllCars() const {
    // Compares counts, not cars, so `vehiclesData` must hold one entry for each owned car and none
    // that the catalogue lacks.
    return Count(DataManager->Data().vehiclesData) == Count(CarCatalogue::All());
}

}  // namespace kv
