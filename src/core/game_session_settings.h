#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game_modes.h"
#include "data/enums.h"
#include "engine/ui/sprite.h"

namespace kv {

class PlayerVehicle;
struct CarSettings;
struct ChampionshipStages;
struct LevelTargetResults;

namespace VehicleUtility {
struct CarSetup;
}

/// The next race: the menus fill it in, and the track scene reads it. A race start overwrites only the fields it
/// needs, and leaves the rest as the last race had them. It is never saved.
struct GameSessionSettings {
    using GameModes = kv::GameModes;

    /// `Career` is a championship stage, `CareerNew` a career mission.
    enum class ModeType { Sandbox, Career, CareerNew, DailyEvent, Online };
    /// The garage panel that the race was chosen from.
    enum class GameType { Offline, Online, Career, Boss };

    /// The value of `BestResult` for a track and mode without one.
    static constexpr float kNoResult = -1.0f;

    bool isChampionshipMode() const { return modeType == ModeType::Career; }
    bool isDailyEventMode() const { return modeType == ModeType::DailyEvent; }

    /// What every race start does: sets `GameMode`, `modeType`, `currentLevel`, `SceneNameToLoad`, `saveName` and
    /// `BestResult`, and takes `MoneyPrize` and `XPPrize` from the track's entry `prizeEntry`.
    void SetRace(ModeType kind, GameModes mode, const LevelTargetResults& level, int prizeEntry);

    // The race
    GameModes GameMode = GameModes::Time;
    ModeType modeType = ModeType::Sandbox;
    GameType gameType = GameType::Offline;
    const LevelTargetResults* currentLevel = nullptr;
    std::string SceneNameToLoad;  ///< A level id: a scene's name, perhaps followed by "." and a track preset.
    std::string currentScene;     ///< The level id last loaded, or "Garage" once the garage has started.
    std::string saveName;         ///< Preference key of the best result: "Coast.cliffs[Time]".
    float BestResult = 0.0f;
    float targetResult = 0.0f;

    // What the screens show of it
    Sprite modeSprite;
    std::string modeInfoTerm;
    std::string nameTerm;
    int MoneyPrize = 0;
    int XPPrize = 0;

    // The cars
    std::shared_ptr<PlayerVehicle> playerVehicle;
    std::shared_ptr<VehicleUtility::CarSetup> playerCarSetup;
    std::vector<std::shared_ptr<VehicleUtility::CarSetup>> racersCarSetups;  ///< One for each opponent.

    // The championship
    std::shared_ptr<ChampionshipStages> championship;
    std::string championshipID;
    int ChampionshipStageId = 0;
    int chSkipPrice = 0;  ///< Crystals.
    bool Boss = false;

    // The older garage and level screens
    std::shared_ptr<CarSettings> carSettings;
    std::shared_ptr<CarSettings> RacingBot;
    OldVehicleName currentCar = OldVehicleName::Pipit;
    std::string currentTrack;
    int TimeOfDay = 0;
    int Difficult = 0;
};

}  // namespace kv
