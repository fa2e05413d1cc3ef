/*
 * Builds the widgets of the older level list in code and hangs them under a given root.
 */
#pragma once

#include "content/kit/kit.h"
#include "core/game_manager.h"
#include "ui/menus/legacy/game_levels.h"
#include "ui/menus/legacy/level.h"

namespace kv::kit {

inline void BuildLevelTile(Object& object) {
    auto& tile = object.Add<Level>();
    tile.levelImage = Photo(object);
    tile.LevelNameText = Label(object);
    tile.MinimumLevel = Chip(object, {});
    tile.PriceToUnlock = Chip(object, {});
    tile.Offroad = Box(object);
    tile.tween = Reveal(object, "Options");
}

inline GameLevels& BuildLevelList(Object& root, bool inGarage) {
    auto& levels = Box(root).Add<GameLevels>();
    levels.inGarage = inGarage;
    // Needs a running hub, because the catalogue comes from GameManager::Access.
    levels.AllLevels = GameManager::Access->AllLevels;
    // Handed over as a function, so no tile is built here.
    levels.LevelPrefab = BuildLevelTile;
    levels.LevelsContent = Reveal(root, "Content");
    // LevelsContent must be set by now, as the template goes under its owner.
    Box(levels.LevelsContent->Owner(), "Template");
    levels.LowMoney = Reveal(root, "LowMoney");
    levels.Option1 = Tab(root, "MyClone");
    levels.Option2 = Switch(root);
    levels.XPPrize = Label(root);
    levels.MoneyPrize = Label(root);
    levels.TargetText = Label(root);
    levels.DifficultSlider = DragSlider(root);
    levels.PriceToPlayText = Label(Label(root));
    return levels;
}

}  // namespace kv::kit
