#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

class CanvasGroup;
class GarageUI;
class ScreenFadeAnimation;
class Slider;
class Text;

/// One rung of the profile's ladder. Its rewards are only shown.
class LevelTile final : public Component {
public:
    Ref<Text> levelNum;
    Ref<Text> cashCount;
    Ref<Text> crystalCount;
    Ref<Object> current;  ///< Marks the player's level.
    Ref<CanvasGroup> cg;

    void Was(bool _current);
    void Future();
};

/// The player's level, the XP towards the next, and the ladder of levels.
class PlayerProfileScreen final : public Component {
public:
    static constexpr int kTileCount = 50;

    Ref<GarageUI> garageUI;
    Ref<ScreenFadeAnimation> Animation;
    Ref<Text> CurrentPlayerLevel;
    Ref<Text> NextPlayerLevel;
    Ref<Text> XPCount;
    Ref<Slider> progress;
    std::function<LevelTile&(Object& parent)> levelTilePrefab;
    Ref<Object> tilesParent;
    std::vector<Ref<LevelTile>> tiles;  ///< From level 1; made when the screen is first opened.

    void Init();
    void GenerateLEvelTiles();
    void AddBooster();

    // Nothing writes these.
    Ref<Text> totalRaces;
    Ref<Text> totalWins;
    Ref<Text> totalDriftCount;
    Ref<Text> totalTasksCompleted;
    Ref<Text> totalTrialsCompleted;
    Ref<Text> totalPlayedTime;

private:
    /// Scrolls the ladder to the player's level.
    void OnEnable() override;
};

}  // namespace kv
