/*
 * Reads any lifetime statistic through one table, which also holds its task class and subject.
 * Each row keeps a function whose type tells what scope it takes: a vehicle, a car class, a game
 * mode, a map or none. `ReadStatistic` uses that type to pick the matching field of the scope, and
 * `NameScope` uses it to pick the mark to replace in a text. The remaining functions look up a row
 * by statistic or by class name.
 */
#include "progression/tasks/statistic.h"

#include <algorithm>
#include <array>
#include <variant>

#include "core/game_manager.h"
#include "data/car_catalogue.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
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
using OwnedOfCarType = float (*)(Enums::oldCarClass);

// The type held in `reading` matters as much as the function: it alone decides which scope field
// is passed and named.
struct Definition {
    std::string_view taskClass;
    GoalSubject subject;
    std::variant<Computed, Overall, ByVehicle, ByCarType, ByGameMode, ByMap, OwnedOfCarType> reading;
};

// A field of the save and not a getter, so it needs this wrapper to fit the table.
float CrystalsSpentSoFar(const Store& store) {
    return static_cast<float>(store.Data().playerData.crystalsSpent);
}

// The cars that the player has are those of the inventory. The save's car records are older, and mark only the
// first of the starter cars as owned.
const std::vector<std::shared_ptr<PlayerVehicle>>* OwnedCars() {
    // Null when there is no inventory; both counts below then give 0.
    const PlayerDataManager* inventory = GameManager::Access->playerDataManager.Get();
    return inventory != nullptr ? &inventory->playerVehicleData.data : nullptr;
}

// The store is not needed, but the parameter makes the function fit `Computed`.
float CarsOwned(const Store& /*store*/) {
    const auto* cars = OwnedCars();
    return cars != nullptr ? static_cast<float>(cars->size()) : 0.0f;
}

// A plain function and not a member of the store, hence its own type `OwnedOfCarType` beside
// `ByCarType`.
float CarsOwnedOfClass(Enums::oldCarClass carType) {
    const auto* cars = OwnedCars();
    if (cars == nullptr) return 0.0f;
    return static_cast<float>(std::count_if(cars->begin(), cars->end(), [carType](const auto& car) {
        // The class comes from the catalogue by the car's name. Two owned cars of one name count
        // as two.
        return CarCatalogue::Find(car->vehicleName).OldClass() == carType;
    }));
}

/// In the order of `Statistic`.
constexpr std::array<Definition, 33> kDefinitions{{
    {"GlobalChampionshipWinTask", Championships, &Store::GetChampionshipWins},
    {"GlobalCollectCarTypeTask", Cars, &CarsOwnedOfClass},
    {"GlobalCollectCrystalsSpentTask", CrystalsSpent, &CrystalsSpentSoFar},
    {"GlobalCollectStylingPartsTask", Styling, &Store::GetPlayerStylingCount},
    {"GlobalCollectTuningTask", Tuning, &Store::GetPlayerTuningCount},
    {"GlobalCollectVehiclesTask", Cars, &CarsOwned},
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

// The enum's value is the row's index. `at` throws for a value past the table instead of reading
// beyond it.
const Definition& DefinitionOf(Statistic statistic) {
    return kDefinitions.at(static_cast<std::size_t>(statistic));
}

}  // namespace

// For `XpVehicle` the row holds a `ByVehicle`, so the result is
// `store.GetVehicleXp(scope.Vehicle)` and the other scope fields are ignored.
float ReadStatistic(Statistic statistic, const StatisticScope& scope) {
    const Store& store = *GameManager::Access->DataManager;
    const auto& reading = DefinitionOf(statistic).reading;
    // `get_if` gives null unless the row holds that type. It points to the stored member pointer,
    // so `*read` is that pointer and `.*` calls it on the store.
    if (const auto* read = std::get_if<ByVehicle>(&reading)) return (store.**read)(scope.Vehicle);
    if (const auto* read = std::get_if<ByCarType>(&reading)) return (store.**read)(scope.CarType);
    // A free function, so it is called without the store.
    if (const auto* read = std::get_if<OwnedOfCarType>(&reading)) return (**read)(scope.CarType);
    if (const auto* read = std::get_if<ByGameMode>(&reading)) return (store.**read)(scope.GameMode);
    if (const auto* read = std::get_if<ByMap>(&reading)) return (store.**read)(scope.LevelId);
    if (const auto* read = std::get_if<Overall>(&reading)) return (store.**read)();
    // The one type left. A new type added to the variant needs its own line above, or `std::get`
    // throws here.
    return std::get<Computed>(reading)(store);
}

// Replaces the one mark that fits the statistic. For a `ByMap` row "[M]" becomes the level's id,
// while a "[V]" in the same text would stay as it is.
std::string NameScope(std::string text, Statistic statistic, const StatisticScope& scope) {
    const auto& reading = DefinitionOf(statistic).reading;
    if (std::holds_alternative<ByVehicle>(reading)) return ReplaceAll(std::move(text), "[V]", EnumName(scope.Vehicle));
    // Both types are scoped by car class, whether the store or the inventory does the counting.
    if (std::holds_alternative<ByCarType>(reading) || std::holds_alternative<OwnedOfCarType>(reading))
        return ReplaceAll(std::move(text), "[C]", EnumName(scope.CarType));
    if (std::holds_alternative<ByGameMode>(reading))
        return ReplaceAll(std::move(text), "[G]", EnumName(scope.GameMode));
    if (std::holds_alternative<ByMap>(reading)) return ReplaceAll(std::move(text), "[M]", scope.LevelId);
    // Statistics without a scope leave the text unchanged.
    return text;
}

GoalSubject SubjectOf(Statistic statistic) {
    return DefinitionOf(statistic).subject;
}

// The view points to a literal in the table, so it stays valid for the whole run.
std::string_view TaskClassOf(Statistic statistic) {
    return DefinitionOf(statistic).taskClass;
}

// The whole name must match, without the "_" and number of a task id: "GlobalXpTask" is found at
// index 30 and gives `Statistic::Xp`, "GlobalXpTask_1" gives nothing.
std::optional<Statistic> StatisticOfTaskClass(std::string_view className) {
    const int index =
        IndexIf(kDefinitions, [className](const Definition& each) { return each.taskClass == className; });
    return index < 0 ? std::nullopt : std::optional(static_cast<Statistic>(index));
}

}  // namespace kv
