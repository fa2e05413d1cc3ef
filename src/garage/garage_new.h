#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/scene/component.h"
#include "vehicles/car_color.h"

namespace kv {

class GameManager;
class GarageCamera;
class GarageUI;
class Painter;
class PlayerVehicle;
class VehicleManager;
struct AllVehicles;
struct Material;

/// Keeps the showroom's cars, one of each model, in step with the cars that the player owns.
class GarageNew final : public Component {
public:
    static constexpr int kStepOrder = 2;  ///< It starts after the older garage, and overrules it.

    /// Makes the selected car the car of the next race.
    void ApplyMyCar();
    void LoadPlayerVehicles();
    /// Puts the selected car on show, in its current styling set.
    void ShowSelectedCar();
    /// Leaves only that model in the showroom.
    VehicleManager& ShowModel(Enums::AwalibleVehicles model);

    /// Gives the shared materials that car's colours; null means `currentVehicle`.
    void ResetPainting(const VehicleManager* car);
    void PaintBody(const CarColor& color);
    void PaintWheels(const CarColor& color);
    Painter& painter() const;

    // No button is bound to these.
    void ShowVehicleShop() {}
    void EnterStyling() {}
    void ChooseEngineForVehicle() {}
    void ShowTuningInventory() {}

    Ref<GarageUI> garageUI;
    std::shared_ptr<Material> CustomM;  ///< The paint of every body.
    std::shared_ptr<Material> CustomMWheels;
    std::vector<Ref<VehicleManager>> allCars;
    Ref<VehicleManager> currentVehicle;  ///< Stands for the selected car, also while the store shows another.

    // Nothing reads these.
    std::string vehiclesJSON;
    Ref<GameManager> gm;
    Ref<GarageCamera> garageCamera;
    const AllVehicles* allVehicles = nullptr;
    Ref<Object> spawnPoint;

private:
    void OnStart() override;
    /// Follows the selection, which a prize car moves wherever it is won.
    void OnLateFrame() override;
    bool ShowsSelectedCar() const;
    VehicleManager& CarOf(Enums::AwalibleVehicles model) const;
};

}  // namespace kv
