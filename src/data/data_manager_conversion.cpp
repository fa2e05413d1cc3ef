// Reads the separate keys in which the older version of the game kept its progress. They are never deleted.

#include "core/player_profile.h"
#include "core/stored_record.h"
#include "data/data_manager.h"
#include "data/keyed_records.h"
#include "engine/base/strings.h"
#include "progression/carrier_data.h"

namespace kv::VORLAN {
namespace {

constexpr std::string_view kOldProfileKey = "PlayerData";

struct OldGarageData {
    Data::CarSetups vehiclesInfo;
    KV_FIELDS(vehiclesInfo)
};

/// The older version stored a time as the text of its number.
std::int64_t ReadOldTime(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    const std::optional<std::int64_t> time = ParseInt64(text);
    // An empty text, as from a key that holds nothing, gives 0 without a report. Text that is no
    // number also gives 0, but is first handed to `KeepDamagedText`.
    if (!time && !text.empty()) KeepDamagedText(key, "expected a whole number");
    if (time && !DateTime::IsStoredTime(*time)) {
        KeepDamagedText(key, fmt::format("{} is no stored time", *time));
        return 0;
    }
    return time.value_or(0);
}

void ConvertPlayer(PlayerData& player) {
    if (const auto old = LoadStoredRecord<PlayerProfile::PlayerData>(kOldProfileKey)) {
        // The old list has no names, so this order is its format: entry 0 is the level and entry 4
        // the money. A list of three entries sets `level`, `totalXp` and `xp`, and leaves the
        // other two as `InitNewData` made them.
        int* const packed[] = {&player.level, &player.totalXp, &player.xp, &player.xpToNextLevel, &player.money};
        for (int i = 0; i < std::min(Count(packed), Count(old->data)); ++i) *packed[i] = old->data[i];
    }
    player.crystals = Prefs::GetInt("CC", player.crystals);
    player.totalLaunches = Prefs::GetInt("TotalLaunches");
    player.rewardDay = Prefs::GetInt("DayRewards");
    player.rewardTime = ReadOldTime("time");
    player.specialOfferIteration = Prefs::GetInt("SOI", 1);
    player.xpTime = ReadOldTime(PlayerProfile::kBoosterKey);
    player.LastCar = Prefs::GetString("LastCar");
}

}  // namespace

// The keys outlive the conversion, so this stays true afterwards. It can't tell whether a newer
// record exists; that has to be looked for first.
bool DataManager::GotOldData() const {
    return Prefs::Has(kOldProfileKey);
}

// The new record must come first, because the old values are laid over it. `TakeChampionships`
// only fills championship records that are already there.
void DataManager::ConvertOldPrefs() {
    InitNewData();
    ConvertPlayer(_data.playerData);
    if (const auto career = LoadStoredRecord<CarrierData>("CarrerData")) TakeChampionships(*career);
    if (const auto garage = LoadStoredRecord<OldGarageData>("GarageData")) {
        for (const auto& setup : garage->vehiclesInfo) {
            if (setup->doHaveVehicle) AddIfMissing(_data.vehiclesData, setup);
        }
    }
}

}  // namespace kv::VORLAN
