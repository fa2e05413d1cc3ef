/*
 * Matches the showroom's cars with their saved setups, paints the car on show and pages through
 * the owned and the shop cars. `InitGarage` loads the records, sorts the cars into the two lists
 * and then shows the last used one. `lastCarId` follows the car on show while `currentCar` is the
 * chosen one; both index `cars`, as do the entries of `myCars` and `shopCars`. Those lists are
 * snapshots, so `SortCars` must run again after ownership changes.
 */
#include "garage/garage.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "vehicles/styling/painter.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"

namespace kv {
namespace {

using VehicleUtility::CarSetup;

constexpr float kPagingLift = 0.05f;  ///< m; a loose car then settles on its springs.

// Returns a copy of the stored record. Without one it has a side effect: the car itself is put
// back to its initial setup, and the record is read from that.
CarSetup RecordFor(VehicleManager& car, const std::vector<CarSetup>& records) {
    const auto* stored = FindIf(records, [&car](const CarSetup& each) { return each.vehicleName == car.CarName; });
    if (stored) return *stored;
    car.InitialSetup();
    return CarSetup(car);
}

}  // namespace

Garage::GarageData::GarageData(Cars vehicles, bool configure) {
    for (const auto& car : vehicles) {
        // The reference is used at once, because the next `emplace_back` may move the vector's
        // elements.
        const CarSetup& record = vehiclesInfo.emplace_back(*car);
        if (configure) car->ConfigurateForGarage(record);
    }
}

CarSetup Garage::GarageData::GetCarSettings(VehicleManager& vehicle) const {
    return RecordFor(vehicle, vehiclesInfo);
}

void Garage::InitGarage() {
    // Comes first, since the steps below work through `gm`.
    gm = GameManager::Access;
    UpdateVehiclesState();
    gm->settings.TimeOfDay = 0;
    Time::SetScale(1.0f);
    SortCars();
    gm->settings.currentCar = lastCar = GetVehicleNameFromString(gm->DataManager->Data().playerData.LastCar);
    // `IndexOf` gives -1 when the showroom lacks that model; the first car is shown then.
    currentCar = std::max(IndexOf(lastCar), 0);
    Show(currentCar);
}

// The records

void Garage::UpdateVehiclesState() {
    LoadData();
    gm->CarsWasLoaded = true;
    if (gm->PlayerGotAllCars()) OnPlayerGotAllVehicles.Raise();
}

void Garage::LoadData() {
    std::vector<CarSetup> records;
    // Records are copied by value, so erasing from the list later leaves the save data alone.
    for (const auto& record : gm->DataManager->Data().vehiclesData) records.push_back(*record);
    SetDataForVehicles(cars, std::move(records));
}

void Garage::SetDataForVehicles(Cars vehicles, std::vector<CarSetup> vehicleData) {
    for (const auto& car : vehicles) {
        car->ConfigurateForGarage(RecordFor(*car, vehicleData));
        const int used =
            IndexIf(vehicleData, [&car](const CarSetup& each) { return each.vehicleName == car->CarName; });
        // A record serves one car. If two cars share a model and there is one record, the first
        // car takes it and the second gets its initial setup. The index is -1 when `RecordFor` had
        // to make a fresh record.
        if (used >= 0) vehicleData.erase(vehicleData.begin() + used);
    }
}

void Garage::StoreRecord(const VehicleManager& car) {
    VORLAN::DataManager& store = *gm->DataManager;
    if (const auto stored = store.GetCarSetup(car.CarName)) {
        // Starting from the stored record keeps what `SetDataFromVehicle` does not overwrite.
        CarSetup fresh = *stored;
        fresh.SetDataFromVehicle(car);
        store.UpdateData(fresh);
    } else if (car.DoHave()) {
        store.Data().vehiclesData.push_back(std::make_shared<CarSetup>(car));
    }
}

void Garage::SaveVehicleData() {
    CurrentVehicle->ConfigurateForGarage(CarSetup(*CurrentVehicle));
    for (const auto& car : cars) {
        // The car on show is always passed on, the others only while they have no record. Changes
        // to another car that has a record are therefore not picked up here.
        if (car == CurrentVehicle || !gm->DataManager->GetCarSetup(car->CarName)) StoreRecord(*car);
    }
}

void Garage::UpdateNewVehicle(std::string_view name) {
    const AwalibleVehicles model = GetVehicleNameFromString(name);
    const auto record = gm->DataManager->GetCarSetup(model);
    const int index = IndexOf(model);
    if (!record || index < 0) return;

    VehicleManager& car = *cars[index];
    car.ConfigurateForGarage(*record);
    // Has to follow `ConfigurateForGarage`, which would otherwise apply the record's styling over
    // it.
    if (car.playerVehicle) car.GetFromNewStyling();  // The owned car's styling is the one that counts.
}

Garage::AwalibleVehicles Garage::GetVehicleNameFromString(std::string_view name) {
    // Expects the enumerator's name, which is the form `MarkCarAsLast` writes.
    return ParseEnum<AwalibleVehicles>(name).value_or(AwalibleVehicles::Pipit);
}

int Garage::IndexOf(AwalibleVehicles model) const {
    return IndexIf(cars, [model](const Ref<VehicleManager>& car) { return car->CarName == model; });
}

// Paint

void Garage::ResetStyling() {
    PaintBody(CurrentVehicle->BodyColor.currentColor);
    PaintWheels(CurrentVehicle->WheelsColor.currentColor);
}

void Garage::PaintBody(const CarColor& color) {
    Painter::Paint(*CustomM, color);
}

void Garage::PaintWheels(const CarColor& color) {
    Painter::Paint(*CustomMWheels, color);
}

// Paging

void Garage::SortCars() {
    myCars.clear();
    shopCars.clear();
    // Each index lands in one list, in ascending order. If cars 0 and 2 of four are owned,
    // `myCars` is {0, 2} and `shopCars` is {1, 3}.
    for (int i = 0; i < Count(cars); ++i) (cars[i]->DoHave() ? myCars : shopCars).push_back(i);
}

void Garage::Show(int index) {
    lastCarId = index;
    CurrentVehicle = cars[index];
    for (const auto& car : cars) car->Owner().SetActive(car == CurrentVehicle);
    ResetStyling();
}

std::string Garage::Page(const std::vector<int>& list, bool next) {
    if (list.empty()) return PositionIn(list);

    const int position = IndexIf(list, [this](int index) { return index == lastCarId; });
    // Paging stops at the ends instead of wrapping. In {1, 4, 6} with car 4 on show, next moves
    // from position 1 to 2 and shows car 6; another next stays there and returns "3/3". If the
    // shown car is not in the list, its position is -1 and either direction leads to the first
    // entry.
    Show(list[Clamp(position + (next ? 1 : -1), 0, Count(list) - 1)]);
    Object& car = CurrentVehicle->Owner();
    car.SetPosition(car.Position() + car.Up() * kPagingLift);
    return PositionIn(list);
}

std::string Garage::PositionIn(const std::vector<int>& list) const {
    // A shown car outside the list reads as "0/3", and an empty list as "0/0".
    return fmt::format("{}/{}", IndexIf(list, [this](int index) { return index == lastCarId; }) + 1, list.size());
}

// The result points into `list`, so it is valid only until `SortCars` rebuilds that list; null
// means no match.
const int* Garage::FirstOfClass(const std::vector<int>& list, Enums::oldCarClass carType) const {
    return FindIf(list, [this, carType](int index) { return cars[index]->Settings().CarType == carType; });
}

void Garage::ShowVehicleStore() {
    if (!shopCars.empty()) Show(shopCars.front());
}

void Garage::ShowTargetCar(Enums::oldCarClass carType, bool shop) {
    CurrentVehicle->Owner().SetActive(false);
    // Without a match, `CurrentVehicle` and `lastCarId` still name the car that was just hidden.
    if (const int* index = FirstOfClass(shop ? shopCars : myCars, carType)) Show(*index);
}

void Garage::ApplyMyCar() {
    currentCar = lastCarId;
    // The setup is a snapshot: later changes to the car do not reach it until this runs again.
    gm->settings.playerCarSetup = std::make_shared<CarSetup>(*cars[currentCar]);
}

void Garage::ResetToCurrentCar() {
    Show(currentCar);
    // Reads `CurrentVehicle`, so it must follow `Show`.
    MarkCarAsLast();
}

void Garage::MarkCarAsLast() {
    gm->settings.currentCar = lastCar = CurrentVehicle->CarName;
    gm->DataManager->Data().playerData.LastCar = EnumName(lastCar);
}

}  // namespace kv
