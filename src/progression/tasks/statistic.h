#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_modes.h"
#include "data/enums.h"

namespace kv {

// clang-format off
/// What a lifetime goal can measure. The last word of a name, where it is one of these, is the field of the scope
/// that narrows it: Vehicle (apart from `CollectVehicle`), CarType, GameMode or Map.
enum class Statistic {
    ChampionshipWin, CollectCarType, CollectCrystalsSpent, CollectStylingParts, CollectTuning, CollectVehicle,
    DistanceGameMode, Distance, DistanceMap, DistanceVehicle, DriftCarType, DriftGameMode, Drift, DriftMap,
    DriftVehicle, MoneyCarType, MoneyGameMode, Money, MoneyMap, MoneyVehicle, RaceCountGameMode, RaceCount,
    RaceCountMap, RaceWinCarType, RaceWinGameMode, RaceWin, RaceWinMap, RaceWinVehicle, XpCarType, XpGameMode, Xp,
    XpMap, XpVehicle,
};
// clang-format on

/// The kind of thing that a goal counts, which picks its icon.
enum class GoalSubject { Championships, Drift, Cash, Distance, Tuning, CrystalsSpent, Cars, Styling, Races, Wins, Xp };

/// Narrows a statistic; each reads one field at most.
struct StatisticScope {
    OldVehicleName Vehicle = OldVehicleName::Pipit;
    Enums::oldCarClass CarType = Enums::oldCarClass::A;
    GameModes GameMode = GameModes::Time;
    std::string LevelId{};
};

/// Its present value in the save.
float ReadStatistic(Statistic statistic, const StatisticScope& scope);
/// Replaces the statistic's own placeholder, one of "[V]", "[C]", "[G]" and "[M]", by the name of the scope.
std::string NameScope(std::string text, Statistic statistic, const StatisticScope& scope);
GoalSubject SubjectOf(Statistic statistic);

/// The class of task that measures it, as task ids spell it.
std::string_view TaskClassOf(Statistic statistic);
std::optional<Statistic> StatisticOfTaskClass(std::string_view className);

}  // namespace kv
