/*
 * Shows the player's level and XP above a ladder of level tiles. `Init` builds the tiles when
 * there are none and restyles them on each call, while `OnEnable` only scrolls to the current
 * level and does nothing until tiles exist. The rewards on the tiles are display text; nothing is
 * paid out here.
 */
#include "ui/menus/player_profile_screen.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "core/saturating.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "garage/shop/store_new.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/header.h"
#include "ui/widgets/horizontal_toggler.h"

namespace kv {
namespace {

constexpr float kFutureAlpha = 0.5f;
constexpr int kCashPerLevel = 100;
constexpr int kLevelsPerCrystal = 5;
constexpr int kMostCrystals = 10;

}  // namespace

void LevelTile::Was(bool _current) {
    cg->alpha = 1.0f;
    current->SetActive(_current);
}

void LevelTile::Future() {
    cg->alpha = kFutureAlpha;
    current->SetActive(false);
}

void PlayerProfileScreen::Init() {
    const PlayerProfile& player = GameManager::Access->Player;
    const int level = player.GetLevel();
    CurrentPlayerLevel->SetText(std::to_string(level));
    NextPlayerLevel->SetText(std::to_string(SaturatingAdd(level, 1)));
    XPCount->SetText(fmt::format("{}/{}", player.GetExperience(), player.GetExperienceToNextLevel()));
    progress->SetValue(MyMath::Remap(static_cast<float>(player.GetExperience()), 0.0f,
                                     static_cast<float>(player.GetExperienceToNextLevel()), 0.0f, 1.0f));

    if (tiles.empty()) GenerateLEvelTiles();
    // Tile `i` stands for level `i + 1`: at level 4, tiles 0 to 2 are past, tile 3 is current and
    // the rest are future.
    for (int i = 0; i < Count(tiles); ++i) i + 1 > level ? tiles[i]->Future() : tiles[i]->Was(i + 1 == level);
}

void PlayerProfileScreen::OnEnable() {
    auto* ladder = tilesParent->FindInParents<ScrollView>();
    if (ladder == nullptr || tiles.empty()) return;
    // A level beyond the ladder centres on the last tile, and the index `level - 1` stays in
    // range.
    const int level = Clamp(GameManager::Access->Player.GetLevel(), 1, Count(tiles));
    ladder->CenterOn(RectTransform::Of(tiles[level - 1]->Owner()));
}

void PlayerProfileScreen::GenerateLEvelTiles() {
    // The exchange empties `tiles` before the old objects are destroyed, so a repeated call
    // rebuilds the ladder instead of adding to it.
    for (const Ref<LevelTile>& tile : std::exchange(tiles, {})) tile->Owner().Destroy();
    for (int level = 1; level <= kTileCount; ++level) {
        LevelTile& tile = levelTilePrefab(*tilesParent);
        tile.levelNum->SetText(std::to_string(level));
        tile.cashCount->SetText(fmt::format("+{}", level * kCashPerLevel));
        // Integer division gives one crystal for every five levels, held between 1 and 10: level 4
        // shows +1, level 12 shows +2, and level 50 reaches the cap of +10.
        tile.crystalCount->SetText(fmt::format("+{}", Clamp(level / kLevelsPerCrystal, 1, kMostCrystals)));
        tiles.emplace_back(tile);
    }
}

void PlayerProfileScreen::AddBooster() {
    GameManager::Access->AnalyticsManager->OnPlayerClickAddBoosterProfile();
    garageUI->header->OpenStore();
    garageUI->store->horizontalToggler->SetScrollOnPage(StoreNew::kBoosterPage);
}

}  // namespace kv
