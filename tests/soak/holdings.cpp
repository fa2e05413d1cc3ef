/*
 * Takes snapshots of what the running game's player has, for trials that compare one moment or
 * launch with another. Holdings::Now boils everything down to figures, while LastingRecords keeps
 * whole containers as JSON and adds the progress figures as one more record. Both go through
 * CountProgress, so the two views agree on how progress is counted.
 */
#include "soak/holdings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/saturating.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/storage/prefs.h"

namespace kv::Soak {
namespace {

// Most figures are added onto `now`, so they must be zero on entry. Flags count as 0 or 1.
void CountProgress(const VORLAN::Data& saved, Holdings& now) {
    now.boosterEnd = saved.playerData.xpTime;
    now.purchases = Count(saved.purchaseHistory);
    for (const auto& map : saved.maps) now.tracks += map.isUnlocked;
    // Race counts can come from a spoilt save. The saturating sum stops at the limit, where a
    // plain one could overflow.
    for (const auto& mode : saved.gameModes) now.races = SaturatingAdd(now.races, mode.raceCount);
    for (const auto& task : saved.taskData) now.prizesTaken += task.prizeReceived;
    for (const auto& championship : saved.championships) {
        for (const bool won : championship.stagesDone) now.stagesWon += won;
    }
}

// Like CountProgress it adds onto `now`, so calling it twice on the same holdings would double
// sums such as the styling parts.
void CountGoods(const PlayerDataManager& owned, Holdings& now) {
    now.cars = Count(owned.playerVehicleData.data);
    for (const auto& car : owned.playerVehicleData.data) {
        for (const auto& [part, variants] : car->vehicleStyling.stylingParts) {
            now.stylingParts += Count(variants.stylingPartItemsHave);
        }
    }
    now.details = Count(owned.playerDetailData.data);
    for (const auto& detail : owned.playerDetailData.data) now.tuningSteps += detail->installedTuningSteps;
    now.boxes = owned.playerBoxData.GetBoxCount();
    for (const auto& mission : owned.PlayerCareerData.data) now.cups += mission->cupsCount;
}

/// The game sorts its lists at each launch, which loses nothing.
std::string InFixedOrder(const std::string& container) {
    // This JSON type also keeps object keys sorted, so neither the order of fields nor that of
    // items makes two records differ.
    auto record = nlohmann::json::parse(container);
    // Items are ordered by their whole content: lists holding B, A and A, B give the same text.
    // Duplicates stay, so a doubled item still shows. A record without "data" throws.
    std::sort(record.at("data").begin(), record.at("data").end());
    return record.dump();
}

}  // namespace

Holdings Holdings::Now() {
    const GameManager& hub = *GameManager::Access;
    Holdings now{.cash = hub.Player.GetMoney(),
                 .crystals = hub.Player.GetCrystalsCount(),
                 .experience = hub.Player.totalExperience,
                 .owedPicks = Prefs::GetString("OwedBoxPicks")};
    CountProgress(hub.DataManager->Data(), now);
    CountGoods(*hub.playerDataManager, now);
    return now;
}

std::map<std::string, std::string> LastingRecords() {
    const GameManager& hub = *GameManager::Access;
    const PlayerDataManager& owned = *hub.playerDataManager;
    std::map<std::string, std::string> records{{"GameSettings", ToJson(hub.GameSettings)}};
    for (const PlayerDataItems* container : std::initializer_list<const PlayerDataItems*>{
             &owned.playerVehicleData, &owned.playerDetailData, &owned.playerBoxData, &owned.PlayerCareerData}) {
        // Each container supplies its own preference key, so a record can be matched with the key
        // that was spoilt.
        records.emplace(container->Key(), InFixedOrder(ToJson(*container)));
    }
    // Goods and owed picks are left at their defaults here. A lost car then shows in the record of
    // the vehicles and not in localData as well, where it would look like a second loss.
    Holdings progress{.cash = hub.Player.GetMoney(),
                      .crystals = hub.Player.GetCrystalsCount(),
                      .experience = hub.Player.totalExperience};
    CountProgress(hub.DataManager->Data(), progress);
    records.emplace("localData", ToJson(progress));
    return records;
}

void GiveFortune() {
    GameManager& hub = *GameManager::Access;
    hub.Player.AddMoney(5'000'000);
    hub.Player.AddCrystals(3000);
    hub.Player.AddXPWithoutBoost(100'000);
    // Saved last, so that the save includes all three gains.
    hub.SaveProgress();
}

}  // namespace kv::Soak
