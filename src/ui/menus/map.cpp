/*
 * Draws a track's tile, decides whether the track is open and records its purchase. Either flag
 * opens it: `isAvailable` comes from the player's level and `isUnlocked` from the save record.
 * `mapInfo` must be set before any method runs, and `Check` must have run before `OnClick` can
 * rely on the flags.
 */
#include "ui/menus/map.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/shop/fast_unlock_track.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/map_select.h"
#include "world/all_levels.h"

namespace kv {
namespace {

/// A track that the save does not know gains a record, locked.
VORLAN::MapData& RecordOf(const LevelTargetResults& track) {
    VORLAN::DataManager& saves = *GameManager::Access->DataManager;
    VORLAN::MapData* record = saves.GetMapData(track.levelID);
    return record ? *record : saves.Data().maps.emplace_back(VORLAN::MapData{.id = track.levelID});
}

}  // namespace

void Map::Configure() {
    Owner().name = mapInfo->levelID;
    mapImage->sprite = mapInfo->LevelImage();
    mapName->SetText(mapInfo->LevelNameString);
    mapPlayerLevel->SetText(std::to_string(mapInfo->MinimumPlayerLevel));
    mapUnockPrice->SetText(std::to_string(mapInfo->PriceToPlay));
    RallyIcon->SetActive(mapInfo->LevelHasOffroad);
}

void Map::Check(int playerLevel) {
    isAvailable = playerLevel >= mapInfo->MinimumPlayerLevel;
    // The save is read only when the level falls short, so a tile that is open by level adds no
    // record here.
    if (!isAvailable) Load();
    const bool locked = !isAvailable && !isUnlocked;
    priceGO->SetActive(locked);
    plevelGO->SetActive(locked);
}

void Map::Load() {
    isUnlocked = RecordOf(*mapInfo).isUnlocked;
}

void Map::Save() {
    RecordOf(*mapInfo).isUnlocked = isUnlocked;
}

bool Map::Unlock() {
    GameManager& hub = *GameManager::Access;
    // Payment comes first, so a refusal leaves the flags and the save as they were.
    if (!hub.Player.PayCrystals(mapInfo->PriceToPlay)) return false;

    hub.AnalyticsManager->OnPlayerSpendCrystals(VORLAN::AnalyticsManager::ParameterSpendPurposeTypes::track_unlock,
                                                mapInfo->levelID, mapInfo->PriceToPlay);
    isUnlocked = true;
    Save();
    hub.SaveProgress();
    // Level 0 is below any positive minimum, so the tile reads back the unlock that `Save` has
    // just written, and both lock badges are hidden.
    Check(0);
    return true;
}

void Map::OnClick() {
    if (isAvailable || isUnlocked) return mapSelect->SelectMap(*mapInfo);
    mapSelect->garageUI->fastUnlockTrack->Open(*mapInfo);
}

}  // namespace kv
