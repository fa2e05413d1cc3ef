/*
 * Loads the inventory containers, brings their contents into agreement and writes back the ones
 * that changed. Init depends on its order: load, convert older cars, link the items to their
 * containers, fit details to cars, save. From then on the containers ask for a write through
 * waitForSave, which Save checks and clears. A car's installedDetails list is rebuilt from the
 * installedOn ids of the details at each Init.
 */
#include "data/inventory/player_data_manager.h"

#include <array>

#include "core/game_manager.h"
#include "core/stored_record.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "data/car_catalogue.h"
#include "data/data_manager.h"
#include "vehicles/car_setup.h"

namespace kv {
namespace {

using VehicleUtility::CarSetup;

/// Converted cars get these in turn.
constexpr std::array kConvertedSetups{Enums::Setup::Race, Enums::Setup::Drift, Enums::Setup::Rally};
constexpr int kConverted = 1;

template <class Container>
void Load(Container& container) {
    std::optional<Container> stored = LoadStoredRecord<Container>(container.Key());
    container = stored ? std::move(*stored) : Container();
    // Runs on the final object rather than on the temporary, because Add stores the container's
    // address in the items that it takes in.
    if (!stored) container.ActionAfterContainerCreation();
}

/// The older garage's cars, owned or not; the starters when it has none.
std::vector<CarSetup> CarsToConvert() {
    std::vector<CarSetup> cars;
    // Copies, so the conversion leaves the older garage's own records as they are.
    for (const auto& car : GameManager::Access->DataManager->Data().vehiclesData) cars.push_back(*car);
    if (!cars.empty()) return cars;

    for (int i = 0; i < CarCatalogue::kStarterCount; ++i) cars.push_back(CarSetup::Stock(CarCatalogue::All()[i].model));
    return cars;
}

/// Into the first styling set. What the old record leaves open stays stock.
void CopyLooks(const CarSetup& old, VehicleStylingData& styling) {
    for (auto& [part, variants] : styling.stylingParts) {
        if (std::vector<int> owned = old.OwnedVariants(part); !owned.empty()) {
            variants.stylingPartItemsHave = std::move(owned);
        }
        variants.stylingPartItemInSet.front() = old.ChosenVariant(part);
    }
    if (old.carColor.IsSet()) styling.carColors.front() = VehicleStylingData::MyColor(old.carColor);
    if (old.wheelsColor.IsSet()) styling.wheelsColors.front() = VehicleStylingData::MyColor(old.wheelsColor);
}

bool CarriesType(const PlayerVehicle& car, Enums::DetailType type) {
    // Looks at the car's own list and not at installedOn, so the answer counts only once that list
    // has been rebuilt.
    return FindIf(car.installedDetails, [type](const auto& detail) { return detail->detailMainInfo().type == type; });
}

}  // namespace

void PlayerDataManager::Init() {
    Load(playerDetailData);
    Load(playerVehicleData);
    Load(playerBoxData);
    Load(playerStoreDetailsData);
    Load(PlayerCareerData);
    // After loading, since it asks whether any car was stored, and before the fitting below, which
    // gives new cars their default details.
    CheckDataConvert();

    // Until this list is filled, Save has nothing to go through and writes nothing.
    itemsToSave = {&playerVehicleData, &playerDetailData, &playerBoxData, &playerStoreDetailsData, &PlayerCareerData};
    for (PlayerDataItems* container : itemsToSave) container->ActionAfterContainerLoad();
    // The items must know their containers by now: MarkChanged does nothing on a detail without
    // one, and a freed detail would not be saved.
    FitDetailsToCars();

    // In this frame, so that the converted cars are stored together with the mark that says they exist.
    Save();
}

void PlayerDataManager::Save() {
    bool wroteAny = false;
    for (PlayerDataItems* container : itemsToSave) {
        // Reads and clears the mark in one step, so an unchanged container is skipped and a
        // written one is not written again until it is marked anew.
        if (!std::exchange(container->waitForSave, false)) continue;
        container->WriteSavedText(container->textMemory);
        container->textMemory = Prefs::ExchangeString(container->Key(), std::move(container->textMemory));
        wroteAny = true;
    }
    if (wroteAny) GameManager::Access->DataManager->SaveData();
}

void PlayerDataManager::CheckDataConvert() {
    if (const std::string_view type = Prefs::TypeOf(Strings::DataConvertStatus);
        !type.empty() && type != "a whole number") {
        // Has to come before SetInt below, which replaces the damaged value.
        KeepDamagedText(Strings::DataConvertStatus, fmt::format("{} in place of a whole number", type));
    }
    if (Prefs::GetInt(Strings::DataConvertStatus) != kConverted) Prefs::SetInt(Strings::DataConvertStatus, kConverted);

    // The cars decide, not the mark: a lost mark must not double them, nor a kept one leave the player on foot.
    if (!playerVehicleData.data.empty()) return;

    std::size_t turn = 0;
    for (const CarSetup& old : CarsToConvert()) {
        // With three setups the first car gets Race, the second Drift and the third Rally; for the
        // fourth, 3 % 3 = 0 leads back to Race.
        const Enums::Setup setup = kConvertedSetups[turn++ % kConvertedSetups.size()];
        CopyLooks(old, playerVehicleData.AddVehicle(old.vehicleName, setup)->vehicleStyling);
    }
    // Needs at least one car in the list. CarsToConvert falls back on the starters for that reason
    // when the older garage is empty.
    playerVehicleData.lastCarId = playerVehicleData.data.front()->id;
}

void PlayerDataManager::FitDetailsToCars() {
    // Emptied first, because the loop below appends to these lists and would otherwise add to what
    // they already hold.
    for (const auto& car : playerVehicleData.data) car->installedDetails.clear();
    for (const auto& detail : playerDetailData.data) {
        if (detail->installedOn.empty()) continue;
        const auto car = playerVehicleData.GetVehicle(detail->installedOn);
        // The first detail of a type in list order keeps its place. If two details of one type
        // name the same car, the second becomes free, and so does a detail whose car is not found.
        if (car && !CarriesType(*car, detail->detailMainInfo().type)) {
            car->installedDetails.push_back(detail);
        } else {
            detail->installedOn.clear();
            detail->MarkChanged();
        }
    }

    for (const auto& car : playerVehicleData.data) {
        const VehicleData& record = BalanceManager::Vehicles().FindVehicle(car->vehicleName);
        auto missing = BalanceManager::Details().GetDefaultDetailsForVehicle(record.vehicleKlass, car->setup);
        // What remains are the types that the car does not carry yet, so a fitted car gets nothing
        // new and a converted one gets the whole default set.
        std::erase_if(missing, [&car](const Detail& detail) {
            return CarriesType(*car, DetailMainInfo::GetDetailInfoByID(detail.id).type);
        });
        if (!missing.empty()) playerDetailData.AddDetail(car->id, missing);
        // AddDetail writes the car's id into the new details but does not touch installedDetails,
        // so Init has to follow it.
        car->Init(record);
    }
}

}  // namespace kv
