#include "garage/garage_new.h"

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/time/time.h"
#include "garage/cars/my_vehicles.h"
#include "ui/menus/garage_ui.h"
#include "vehicles/styling/painter.h"
#include "vehicles/vehicle_manager.h"

namespace kv {
namespace {

PlayerVehicleData& OwnedCars() {
    return GameManager::Access->playerDataManager->playerVehicleData;
}

}  // namespace

void GarageNew::OnStart() {
    Time::SetScale(1.0f);
    for (const auto& car : allCars) car->BasicSetup();
    LoadPlayerVehicles();
    garageUI->myVehicles->InitMy();
}

void GarageNew::LoadPlayerVehicles() {
    for (const auto& owned : OwnedCars().data) {
        owned->Init(BalanceManager::Vehicles().FindVehicle(owned->vehicleName));
        CarOf(owned->vehicleName).GarageNewSetup(owned);
    }
    ShowSelectedCar();
    GameManager::Access->playerDataManager->Save();
}

VehicleManager& GarageNew::CarOf(Enums::AwalibleVehicles model) const {
    const auto* car = FindIf(allCars, [model](const Ref<VehicleManager>& each) { return each->CarName == model; });
    return car ? **car : *allCars.front();
}

VehicleManager& GarageNew::ShowModel(Enums::AwalibleVehicles model) {
    VehicleManager& shown = CarOf(model);
    for (const auto& car : allCars) car->Owner().SetActive(car == &shown);
    return shown;
}

void GarageNew::ShowSelectedCar() {
    const auto owned = OwnedCars().GetVehicle();
    currentVehicle = ShowModel(owned->vehicleName);
    currentVehicle->GarageNewSetup(owned);
    currentVehicle->ResetToDefaultStyling();
    ResetPainting(nullptr);
}

bool GarageNew::ShowsSelectedCar() const {
    return currentVehicle && currentVehicle->ID == OwnedCars().lastCarId;
}

void GarageNew::OnLateFrame() {
    if (!ShowsSelectedCar()) ApplyMyCar();
}

void GarageNew::ApplyMyCar() {
    if (!ShowsSelectedCar()) ShowSelectedCar();
    GameSessionSettings& session = GameManager::Access->settings;
    session.playerVehicle = OwnedCars().GetVehicle();
    session.playerCarSetup = std::make_shared<VehicleUtility::CarSetup>(*currentVehicle);
}

void GarageNew::ResetPainting(const VehicleManager* car) {
    const VehicleManager& source = car ? *car : *currentVehicle;
    PaintBody(source.BodyColor.currentColor);
    PaintWheels(source.WheelsColor.currentColor);
}

void GarageNew::PaintBody(const CarColor& color) {
    Painter::Paint(*CustomM, color);
}

void GarageNew::PaintWheels(const CarColor& color) {
    Painter::Paint(*CustomMWheels, color);
}

Painter& GarageNew::painter() const {
    return *GameManager::Access->painter;
}

}  // namespace kv
