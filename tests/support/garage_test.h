#pragma once

#include "data/inventory/player_data_manager.h"
#include "engine/scene/scenes.h"
#include "garage/garage_new.h"
#include "garage/shop/packs.h"
#include "support/game_test.h"
#include "ui/menus/garage_ui.h"
#include "vehicles/vehicle_manager.h"

namespace kv {

/// The whole game, with a view of the showroom and of what the player owns.
class GarageTest : public GameTest {
protected:
    static GarageUI& Router() { return *Scenes::Find<GarageUI>(); }
    static PlayerDataManager& Owned() { return *Hub().playerDataManager; }
    static PlayerVehicle& SelectedCar() { return *Owned().playerVehicleData.GetVehicle(); }
    static int Cash() { return Hub().Player.GetMoney(); }
    static void SetCash(int amount) { Hub().Player.AddMoney(amount - Cash()); }

    /// Buys the smallest cash pack in the open quick-purchase pop-up.
    void TopUp() {
        const int crystals = Packs::kCash.front().price;
        Hub().Player.AddCrystals(crystals);
        Tap("FastCash.AddMoney(" + std::to_string(crystals) + ")");
        Wait(1.0);
    }

    /// Fails the test unless there is exactly one.
    static VehicleManager& CarOnShow() {
        const auto cars = Scenes::FindAll<VehicleManager>();
        EXPECT_EQ(cars.size(), 1U);
        return *cars.at(0);
    }

    /// The number that ends a control's label.
    static int PriceOn(std::string_view action) {
        const std::string label = LabelOf(action);
        return std::stoi(label.substr(label.find_last_not_of("0123456789") + 1));
    }
};

}  // namespace kv
