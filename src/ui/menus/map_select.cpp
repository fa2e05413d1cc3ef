/*
 * Keeps one tile for each catalogue track, shows those that fit the session's mode and starts the
 * race on the chosen one. `CreateMaps` has to run before `ChooseMode`, which only goes through
 * existing tiles.
 */
#include "ui/menus/map_select.h"

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/base/log.h"
#include "engine/ui/panel_tween.h"
#include "garage/shop/fast_crystalls.h"
#include "garage/shop/fast_unlock_track.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/map.h"
#include "world/all_levels.h"

namespace kv {

void MapSelect::CreateMaps() {
    const auto& tracks = allMapsInfo->levels;
    while (maps.size() < tracks.size()) maps.emplace_back(makeTile());
    // Only ever shrinks the list, as the loop above has filled any gap: five tiles for three
    // tracks lose the last two entries.
    maps.resize(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // Tiles point into the catalogue, so its tracks must stay in place while the tiles are in
        // use.
        maps[i]->mapInfo = &tracks[i];
        maps[i]->Configure();
    }
}

void MapSelect::ChooseMode() {
    const GameManager& hub = *GameManager::Access;
    int shown = 0;
    for (const Ref<Map>& tile : maps) {
        const bool offered = tile->mapInfo->ContainGameMode(hub.settings.GameMode);
        tile->Owner().SetActive(offered);
        if (!offered) continue;
        tile->Check(hub.Player.GetLevel());
        ++shown;
    }
    OnModeChosen.Raise(shown);
}

void MapSelect::SelectMap(const LevelTargetResults& map) {
    CurrentMap = &map;
    Animation->Close();

    GameSessionSettings& session = GameManager::Access->settings;
    session.SetRace(GameSessionSettings::ModeType::Sandbox, session.GameMode, map, LevelTargetResults::kHardest);
    session.targetResult = session.BestResult;
    GameManager::Access->StartSessionRace();
}

void MapSelect::PayToUnlock(const LevelTargetResults& track) {
    // Matches by address, so a copy of a track finds no tile and the call does nothing.
    const Ref<Map>* tile = FindIf(maps, [&track](const Ref<Map>& each) { return each->mapInfo == &track; });
    if (tile == nullptr) return;

    garageUI->fastUnlockTrack->Close();
    if ((*tile)->Unlock()) return SelectMap(track);

    FastCrystalls& topUp = *garageUI->fastCrystalls;
    topUp.source = FastCrystalls::Source::map_unlock;
    topUp.Open(track.PriceToPlay);
    // Runs the whole purchase again, so a top-up that is still too small leads to another one.
    // `track` is held by reference and must outlive the callback.
    topUp.OnAdded = [this, &track] {
        Log::Write(Log::Level::Info, "CrystalsPayed, unlock map");
        PayToUnlock(track);
    };
}

}  // namespace kv
