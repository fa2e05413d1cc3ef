// The statistics that the lifetime tasks read.

#include "core/saturating.h"
#include "data/car_catalogue.h"
#include "data/data_manager.h"
#include "data/keyed_records.h"

namespace kv::VORLAN {
namespace {

using VehicleUtility::CarSetup;

/// `amount` is a field or a function of a record. Wide, so that no stored numbers can overflow it.
template <class List, class Amount>
std::int64_t WideSum(const List& records, Amount amount) {
    // `std::invoke` also looks through pointers, so a `CarSetup` field works directly on the
    // shared pointers in `vehiclesData`. A bool adds 1 when true, which turns a sum over flags
    // into a count. An empty list gives 0.
    std::int64_t sum = 0;
    for (const auto& record : records) sum += std::invoke(amount, record);
    return sum;
}

// Adds in whole numbers and rounds once at the end. A running float total would lose small
// amounts: above 16,777,216 a float can no longer hold every whole number, so adding 1 may change
// nothing.
template <class List, class Amount>
float Sum(const List& records, Amount amount) {
    return static_cast<float>(WideSum(records, amount));
}

// A setup doesn't supply its class here; the catalogue gives it for the model. The braces in
// `int{...}` refuse a narrowing conversion, so a float field won't compile, while a bool becomes 0
// or 1.
template <class Field>
float SumOfClass(const Data::CarSetups& setups, Enums::oldCarClass carType, Field CarSetup::*field) {
    return Sum(setups, [=](const auto& setup) {
        return CarCatalogue::Find(setup->vehicleName).OldClass() == carType ? int{(*setup).*field} : 0;
    });
}

/// Of the first record with that key.
template <class List, class Key, class Field>
float ValueOf(const List& records, const Key& key, Field field) {
    // For cars this is a pointer to a shared pointer. `*record` removes the first level and
    // `std::invoke` the second, so the same code serves lists of plain records.
    const auto* record = FindRecord(records, key);
    return record ? static_cast<float>(std::invoke(field, *record)) : 0.0f;
}

}  // namespace

// This and the totals below run over every setup in the list, whether or not `doHaveVehicle` is
// set.
float DataManager::GetTotalDriftPoints() const {
    return Sum(_data.vehiclesData, &CarSetup::driftEarned);
}

float DataManager::GetTotalMoney() const {
    return Sum(_data.vehiclesData, &CarSetup::moneyEarned);
}

float DataManager::GetTotalXp() const {
    return Sum(_data.vehiclesData, &CarSetup::xpEarned);
}

float DataManager::GetRaceCount() const {
    return Sum(_data.vehiclesData, &CarSetup::raceCount);
}

float DataManager::GetGlobalTravelDistance() const {
    return Sum(_data.vehiclesData, &CarSetup::travelDistance);
}

// Summed in 64 bits and only then brought into the range of int, so large stored counts can't wrap
// round to a negative total.
int DataManager::GetTotalRaces() const {
    return Saturate(WideSum(_data.vehiclesData, &CarSetup::raceCount));
}

int DataManager::GetTotalWins() const {
    return Saturate(WideSum(_data.vehiclesData, &CarSetup::winCount));
}

// The share of races won, not wins per defeat: 3 wins in 4 races give 0.75. The casts come before
// the division, as dividing the ints would give 0.
float DataManager::GetWinLoseRatio() const {
    const int races = GetTotalRaces();
    return races == 0 ? 0.0f : static_cast<float>(GetTotalWins()) / static_cast<float>(races);
}

float DataManager::GetGameModeDriftPoints(GameModes gameMode) const {
    return ValueOf(_data.gameModes, gameMode, &GameModeData::driftEarned);
}

float DataManager::GetGameModeMoney(GameModes gameMode) const {
    return ValueOf(_data.gameModes, gameMode, &GameModeData::moneyEarned);
}

float DataManager::GetGameModeXp(GameModes gameMode) const {
    return ValueOf(_data.gameModes, gameMode, &GameModeData::xpEarned);
}

float DataManager::GetGameModeDistance(GameModes gameMode) const {
    return ValueOf(_data.gameModes, gameMode, &GameModeData::travelDistance);
}

float DataManager::GetRaceCountGameMode(GameModes gameMode) const {
    return ValueOf(_data.gameModes, gameMode, &GameModeData::raceCount);
}

// Adds up all records of the mode, where the other figures by mode read the first one. If two
// records had the same mode with 3 and 4 wins, this would give 7.
float DataManager::GetRaceWinGameMode(GameModes gameMode) const {
    return Sum(_data.gameModes,
               [=](const GameModeData& mode) { return mode.gameMode == gameMode ? mode.winCount : 0; });
}

// Taken from the mode records, while `GetTotalWins` counts from the car setups. The two agree only
// as far as both lists are kept in step.
float DataManager::GetRaceWin() const {
    return Sum(_data.gameModes, &GameModeData::winCount);
}

float DataManager::GetVehicleDriftPoints(OldVehicleName vehicle) const {
    return ValueOf(_data.vehiclesData, vehicle, &CarSetup::driftEarned);
}

float DataManager::GetVehicleXp(OldVehicleName vehicle) const {
    return ValueOf(_data.vehiclesData, vehicle, &CarSetup::xpEarned);
}

float DataManager::GetVehicleMoney(OldVehicleName vehicle) const {
    return ValueOf(_data.vehiclesData, vehicle, &CarSetup::moneyEarned);
}

float DataManager::GetVehicleTotalWins(OldVehicleName vehicle) const {
    return ValueOf(_data.vehiclesData, vehicle, &CarSetup::winCount);
}

float DataManager::GetVehicleDistance(OldVehicleName vehicle) const {
    return ValueOf(_data.vehiclesData, vehicle, &CarSetup::travelDistance);
}

// The figures by track match `levelId` against the record's key, as `GetMapData` does, and read
// only the first match.
float DataManager::GetMapXp(std::string_view levelId) const {
    return ValueOf(_data.maps, levelId, &MapData::xpEarned);
}

float DataManager::GetMapMoney(std::string_view levelId) const {
    return ValueOf(_data.maps, levelId, &MapData::moneyEarned);
}

float DataManager::GetMapDrift(std::string_view levelId) const {
    return ValueOf(_data.maps, levelId, &MapData::driftEarned);
}

float DataManager::GetMapRaceCount(std::string_view levelId) const {
    return ValueOf(_data.maps, levelId, &MapData::raceCount);
}

float DataManager::GetMapDistance(std::string_view levelId) const {
    return ValueOf(_data.maps, levelId, &MapData::travelDistance);
}

float DataManager::GetRaceWinMap(std::string_view levelId) const {
    return ValueOf(_data.maps, levelId, &MapData::winCount);
}

float DataManager::GetCarTypeDriftPoints(Enums::oldCarClass carType) const {
    return SumOfClass(_data.vehiclesData, carType, &CarSetup::driftEarned);
}

float DataManager::GetCarTypeXp(Enums::oldCarClass carType) const {
    return SumOfClass(_data.vehiclesData, carType, &CarSetup::xpEarned);
}

float DataManager::GetCarTypeMoney(Enums::oldCarClass carType) const {
    return SumOfClass(_data.vehiclesData, carType, &CarSetup::moneyEarned);
}

float DataManager::GetCarTypeWin(Enums::oldCarClass carType) const {
    return SumOfClass(_data.vehiclesData, carType, &CarSetup::winCount);
}

// Summing the ownership flag counts cars: three setups of a class, two of them owned, give 2.
float DataManager::GetPlayerCarTypeCount(Enums::oldCarClass carType) const {
    return SumOfClass(_data.vehiclesData, carType, &CarSetup::doHaveVehicle);
}

float DataManager::GetPlayerVehicleCount() const {
    return Sum(_data.vehiclesData, &CarSetup::doHaveVehicle);
}

// Adds the entries themselves, not the number of them: a car with steps 3, 0 and 2 contributes 5.
// Cars that aren't owned are not left out.
float DataManager::GetPlayerTuningCount() const {
    return Sum(_data.vehiclesData, [](const auto& setup) { return WideSum(setup->TunningMaxSteps, std::identity()); });
}

// Two nested sums: `owned` totals the entries of one part, and the lambda below totals the parts
// of one car. Capturing by reference is fine because `Sum` calls the lambda before it returns.
float DataManager::GetPlayerStylingCount() const {
    const auto owned = [](const CarSetup::detailsHave& part) { return WideSum(part.AwalibleDetail, std::identity()); };
    return Sum(_data.vehiclesData, [&](const auto& setup) { return WideSum(setup->AllCarDetails, owned); });
}

// A championship counts once no stage is left undone: flags true, true, false add 0. `isSkipped`
// plays no role, and a record without stages counts as won.
float DataManager::GetChampionshipWins() const {
    return Sum(_data.championships, [](const ChampionshipData& each) { return !Contains(each.stagesDone, false); });
}

// Adds in float instead of using `WideSum`, whose integer total would cut off the fraction of a
// cost at every step.
float DataManager::GetTotalPurchaseRevenue() const {
    float revenue = 0.0f;
    for (const StorePurchase& purchase : _data.purchaseHistory) revenue += purchase.cost;
    return revenue;
}

}  // namespace kv::VORLAN
