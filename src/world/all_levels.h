#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_modes.h"
#include "engine/storage/record.h"
#include "engine/ui/sprite.h"

namespace kv {

/// A track: what it takes to open it, and the targets and prizes of each mode that it offers.
struct LevelTargetResults {
    /// Each mode has five entries; the index is called the difficulty.
    static constexpr int kEasiest = 0;
    static constexpr int kMiddle = 2;
    static constexpr int kHardest = 4;

    struct TargetResult {
        float targetResult = 0.0f;  ///< Seconds, or points; unused where the place decides.
        int xpPrize = 0;
        int moneyPrize = 0;

        KV_FIELDS(targetResult, xpPrize, moneyPrize)
    };

    struct ResultForGameMode {
        GameModes Mode = GameModes::Time;
        std::vector<TargetResult> TargetResults;  ///< The easiest first.

        KV_FIELDS(Mode, TargetResults)
    };

    std::string levelID;  ///< A scene's name, perhaps followed by "." and a track preset. Saves hold it.
    int PriceToPlay = 0;  ///< Crystals that unlock it early.
    int MinimumPlayerLevel = 1;
    bool LevelHasOffroad = false;
    bool DriftPhysics = false;
    float GymkhanaStartPoints = 0.0f;
    std::function<Sprite()> LevelImage;  ///< Set by the boot scene; the picture is drawn on first use.
    std::string LevelNameString;
    std::vector<ResultForGameMode> Targets;

    bool ContainGameMode(GameModes mode) const { return FindMode(mode) != nullptr; }

    /// These three give 0 for a mode or difficulty that the track does not have.
    float GetTargetResult(GameModes mode, int difficult) const;
    int GetMoneyPrize(GameModes mode, int difficult) const;
    int GetXPPrize(GameModes mode, int difficult) const;

    /// These two give null for what the track does not have.
    const ResultForGameMode* FindMode(GameModes mode) const;
    const TargetResult* FindTarget(GameModes mode, int difficult) const;

    /// The preference key of the best result: "Coast.cliffs[Time]".
    std::string BestResultKey(GameModes mode) const;
    /// For tools: takes the loaded scene's name as `levelID`.
    void GetSceneID();

    KV_FIELDS(levelID, PriceToPlay, MinimumPlayerLevel, LevelHasOffroad, DriftPhysics, GymkhanaStartPoints,
              LevelNameString, Targets)
};

/// The track catalogue.
struct AllLevels {
    static constexpr std::string_view kAsset = "catalogue/levels.json";

    std::vector<LevelTargetResults> levels;

    /// Read once; its records keep their addresses for the whole run.
    static AllLevels& Shared();

    /// The first track for an unknown id; null only when there are no tracks.
    const LevelTargetResults* GetMap(std::string_view id) const;
    /// Null for an unknown id.
    const LevelTargetResults* Find(std::string_view id) const;

    KV_FIELDS(levels)
};

}  // namespace kv
