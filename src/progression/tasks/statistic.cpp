#include "progression/tasks/statistic.h"

#include <array>
#include <variant>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"

namespace kv {
namespace {

using Store = VORLAN::DataManager;
using enum GoalSubject;

// What a reading takes says which scope it has.
using Computed = float (*)(const Store&);
using Overall = float (Store::*)() const;
using ByVehicle = float (Store::*)(OldVehicleName) const;
using ByCarType = float (Store::*)(Enums::oldCarClass) const;
using ByGameMode = float (Store::*)(GameModes) const;
using ByMap = float (Store::*)(std::string_view) const;

struct Definition {
    std::string_view taskClass;
    GoalSubject subject;
    std::variant<Computed, Overall, ByVehicle, ByCarType, ByGameMode, ByMap> reading;
};

float CrystalsSpentSoFar(const Store& store) {
    return static_cast<float>(store.Data().playerData.crystalsSpent);
}

/// In the order of `Statistic`.
constexpr std::array<Definition, 33> kDefinitions{{
    {"GlobalChampionshipWinTask", Championships, &Store::GetChampionshipWins},
    {"GlobalCollectCarTypeTask", Cars, &Store::GetPlayerCarTypeCount},
    {"GlobalCollectCrystalsSpentTask", CrystalsSpent, &CrystalsSpentSoFar},
    {"GlobalCollectStylingPartsTask", Styling, &Store::GetPlayerStylingCount},
    {"GlobalCollectTuningTask", Tuning, &Store::GetPlayerTuningCount},
    {"GlobalCollectVehiclesTask", Cars, &Store::GetPlayerVehicleCount},
    {"GlobalDistanceGameModeTask", Distance, &Store::GetGameModeDistance},
    {"GlobalDistanceTask", Distance, &Store::GetGlobalTravelDistance},
    {"GlobalDistanceMapTask", Distance, &Store::GetMapDistance},
    {"GlobalDistanceVehicleTask", Distance, &Store::GetVehicleDistance},
    {"GlobalDriftCarTypeTask", Drift, &Store::GetCarTypeDriftPoints},
    {"GlobalDriftGameModeTask", Drift, &Store::GetGameModeDriftPoints},
    {"GlobalDriftTask", Drift, &Store::GetTotalDriftPoints},
    {"GlobalDriftMapTask", Drift, &Store::GetMapDrift},
    {"GlobalDriftVehicleTask", Drift, &Store::GetVehicleDriftPoints},
    {"GlobalMoneyCarTypeTask", Cash, &Store::GetCarTypeMoney},
    {"GlobalMoneyGameModeTask", Cash, &Store::GetGameModeMoney},
    {"GlobalMoneyTask", Cash, &Store::GetTotalMoney},
    {"GlobalMoneyMapTask", Cash, &Store::GetMapMoney},
    {"GlobalMoneyVehicleTask", Cash, &Store::GetVehicleMoney},
    {"GlobalRaceCountGameModeTask", Races, &Store::GetRaceCountGameMode},
    {"GlobalRaceCountTask", Races, &Store::GetRaceCount},
    {"GlobalRaceCountMapTask", Races, &Store::GetMapRaceCount},
    {"GlobalRaceWinCarTypeTask", Wins, &Store::GetCarTypeWin},
    {"GlobalRaceWinGameModeTask", Wins, &Store::GetRaceWinGameMode},
    {"GlobalRaceWinTask", Wins, &Store::GetRaceWin},
    {"GlobalRaceWinMapTask", Wins, &Store::GetRaceWinMap},
    {"GlobalRaceWinVehicleTask", Wins, &Store::GetVehicleTotalWins},
    {"GlobalXpCarTypeTask", Xp, &Store::GetCarTypeXp},
    {"GlobalXpGameModeTask", Xp, &Store::GetGameModeXp},
    {"GlobalXpTask", Xp, &Store::GetTotalXp},
    {"GlobalXpMapTask", Xp, &Store::GetMapXp},
    {"GlobalXpVehicleTask", Xp, &Store::GetVehicleXp},
}};

const Definition& DefinitionOf(Statistic statistic) {
    return kDefinitions.at(static_cast<std::size_t>(statistic));
}

}  // namespace

float ReadStatistic(Statistic statistic, const StatisticScope& scope) {
    const Store& store = *GameManager::Access->DataManager;
    const auto& reading = DefinitionOf(statistic).reading;
    if (const auto* read = std::get_if<ByVehicle>(&reading)) return (store.**read)(scope.Vehicle);
    if (const auto* read = std::get_if<ByCarType>(&reading)) return (store.**read)(scope.CarType);
    if (const auto* read = std::get_if<ByGameMode>(&reading)) return (store.**read)(scope.GameMode);
    if (const auto* read = std::get_if<ByMap>(&reading)) return (store.**read)(scope.LevelId);
    if (const auto* read = std::get_if<Overall>(&reading)) return (store.**read)();
    return std::get<Computed>(reading)(store);
}

std::string NameScope(std::string text, Statistic statistic, const StatisticScope& scope) {
    const auto& reading = DefinitionOf(statistic).reading;
    if (std::holds_alternative<ByVehicle>(reading)) return ReplaceAll(std::move(text), "[V]", EnumName(scope.Vehicle));
    if (std::holds_alternative<ByCarType>(reading)) return ReplaceAll(std::move(text), "[C]", EnumName(scope.CarType));
    if (std::holds_alternative<ByGameMode>(reading))
        return ReplaceAll(std::move(text), "[G]", EnumName(scope.GameMode));
    if (std::holds_alternative<ByMap>(reading)) return ReplaceAll(std::move(text), "[M]", scope.LevelId);
    return text;
}

GoalSubject SubjectOf(Statistic statistic) {
    return DefinitionOf(statistic).subject;
}

std::string_view TaskClassOf(Statistic statistic) {
    return DefinitionOf(statistic).taskClass;
}

std::optional<Statistic> StatisticOfTaskClass(std::string_view className) {
    const int index =
        IndexIf(kDefinitions, [className](const Definition& each) { return each.taskClass == className; });
    return index < 0 ? std::nullopt : std::optional(static_cast<Statistic>(index));
}

}  // namespace kv
