#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "vehicles/car_setup.h"

namespace kv {

class GameManager;
class GarageCamera;
class GarageNew;
class VehicleManager;
struct Material;

namespace VehicleUtility {
class Tuning;
struct Detail;
}  // namespace VehicleUtility

/// The older garage. It shares the showroom's cars with `GarageNew`, keeps the save record's car setups, and grants
/// the prize boxes' cars, styling and tuning. Its car numbers are indices into `cars`.
class Garage final : public Component {
public:
    using AwalibleVehicles = OldVehicleName;
    using VehiclesUpdated = Event<>;
    using Cars = std::span<const Ref<VehicleManager>>;
    enum class DriveType { RWD, FWD, AWD };

    /// The cars as the older version of the game stored them.
    struct GarageData {
        std::vector<VehicleUtility::CarSetup> vehiclesInfo;

        GarageData() = default;
        GarageData(Cars vehicles, bool configure);

        /// A fresh record for a car that has none.
        VehicleUtility::CarSetup GetCarSettings(VehicleManager& vehicle) const;
        void SetDataForVehicles(Cars vehicles) const { Garage::SetDataForVehicles(vehicles, vehiclesInfo); }

        KV_FIELDS(vehiclesInfo)
    };

    static constexpr int kStepOrder = 1;

    VehiclesUpdated OnPlayerGotAllVehicles;

    void InitGarage();

    // The records

    void UpdateVehiclesState();
    void LoadData();
    static void SetDataForVehicles(Cars vehicles, std::vector<VehicleUtility::CarSetup> vehicleData);
    /// Into the save record, in memory: the car on show, and every owned car that has no record yet.
    void SaveVehicleData();
    void UpdateNewVehicle(std::string_view name);
    /// The first model for a name that is none.
    static AwalibleVehicles GetVehicleNameFromString(std::string_view name);

    // Paint

    void ResetStyling();
    void PaintBody(const CarColor& color);
    void PaintWheels(const CarColor& color);

    // Paging. A position reads "2/5".

    void SortCars();
    void UpdateCarLists() { SortCars(); }
    std::string ChooseMyCar(bool next) { return Page(myCars, next); }
    std::string ChooseShopCar(bool next) { return Page(shopCars, next); }
    std::string GetMyCarPosition() const { return PositionIn(myCars); }
    std::string GetShopCarPosition() const { return PositionIn(shopCars); }
    std::string GetCarListPosition(bool shop) const { return PositionIn(shop ? shopCars : myCars); }
    void ShowVehicleStore();
    /// Without such a car none is left on show: ask one of the next two first.
    void ShowTargetCar(Enums::oldCarClass carType, bool shop);
    bool PlayerGotCarByType(Enums::oldCarClass carType) const { return FirstOfClass(myCars, carType) != nullptr; }
    bool ShopGotType(Enums::oldCarClass carType) const { return FirstOfClass(shopCars, carType) != nullptr; }

    void ApplyMyCar();
    void ResetToCurrentCar();
    void MarkCarAsLast();
    void ShowMyVehicles() { lastCarId = currentCar; }
    void ApplyMyNewCar() { std::swap(currentCar, lastCarId); }

    // Prizes (garage_prizes.cpp). A car or a variant also goes into the inventory, which is saved. Without a
    // candidate nothing is won, and the result is empty.

    /// Gives the car's display name.
    std::string WinNearestCar();
    const VehicleUtility::Detail* WinRandomStyling(std::string& carFullName);
    const VehicleUtility::Tuning* WinRandomTuning(Ref<VehicleManager>& vehicle, int iterations);
    /// It also counts body kits, which are never won.
    bool PlayerGotNotPurchasedStylings() const;
    bool PlayerGotNotPurchasedTunings() const;

    Ref<GameManager> gm;
    Ref<GarageCamera> garageCamera;
    Ref<GarageNew> garageNew;
    std::vector<Ref<VehicleManager>> cars;
    std::shared_ptr<Material> CustomM;
    std::shared_ptr<Material> CustomMWheels;

    AwalibleVehicles lastCar = AwalibleVehicles::Pipit;
    Ref<VehicleManager> CurrentVehicle;  ///< On show,
    int lastCarId = 0;                   ///< and its number.
    int currentCar = 0;                  ///< The player's chosen car.
    std::vector<int> myCars;
    std::vector<int> shopCars;

private:
    void OnStart() override { InitGarage(); }

    void Show(int index);
    std::string Page(const std::vector<int>& list, bool next);
    std::string PositionIn(const std::vector<int>& list) const;
    const int* FirstOfClass(const std::vector<int>& list, Enums::oldCarClass carType) const;
    int IndexOf(AwalibleVehicles model) const;
    /// Writes the car's record, and keeps its race statistics.
    void StoreRecord(const VehicleManager& car);
};

}  // namespace kv
