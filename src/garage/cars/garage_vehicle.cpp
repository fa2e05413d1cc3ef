/*
 * Fills one row of the car list from an owned car or a store model, and passes a selection on to
 * the car screen. Both Setup overloads set the shop flag first, because the drawing step they
 * share and Select branch on it. They raise OnCarChanged last, when the row's own fields are
 * filled in.
 */
#include "garage/cars/garage_vehicle.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "garage/cars/my_vehicles.h"
#include "vehicles/player_vehicle.h"

namespace kv {

void GarageVehicle::Setup(const PlayerVehicle& vehicle) {
    shop = false;
    id = vehicle.id;
    setup->SetTerm(GameManager::Access->Support->allSetups.Find(vehicle.setup)._term);
    ShowModel(vehicle.vehicleData, vehicle.GetRatingSum());
    OnCarChanged.Raise(&vehicle);
}

void GarageVehicle::Setup(const VehicleData& vehicle) {
    shop = true;
    vehicleName = vehicle.vehicleName;
    ShowModel(vehicle, vehicle.GetPureRating());
    OnCarChanged.Raise(nullptr);

    // The store sells a model that the player has already, so it says how many of it there are.
    const auto& cars = GameManager::Access->playerDataManager->playerVehicleData.data;
    const auto count = std::count_if(cars.begin(), cars.end(),
                                     [&](const auto& car) { return car->vehicleName == vehicle.vehicleName; });
    // The pattern is a translation known only at run time, hence fmt::runtime; a malformed one
    // throws fmt::format_error.
    owned->SetText(fmt::format(fmt::runtime(Localization::Translate("garage.owned")), count));
    owned->Owner().Parent()->SetActive(count > 0);
}

// Hides the owned group, so the store's Setup must decide about that group after this call. The
// points are a tenth of the rating sum, rounded: 1234 gives 123.4 and shows as P123.
void GarageVehicle::ShowModel(const VehicleData& model, int ratingSum) {
    const GameManager& hub = *GameManager::Access;
    CarName->SetText(model.name);
    klass->sprite = hub.Support->allKlasses.Find(model.vehicleKlass).KlassSprite;
    setup->Owner().Parent()->SetActive(!shop);
    owned->Owner().Parent()->SetActive(false);
    // The weakest bare car lies just under the scale.
    PPoints->SetText(fmt::format("P{}", std::max(RoundToInt(static_cast<float>(ratingSum) / 10.0f), 0)));
    lockLevel->Owner().Parent()->SetActive(shop && hub.Player.GetLevel() < model.MinDriverLevel);
    lockLevel->SetText(std::to_string(model.MinDriverLevel));
}

void GarageVehicle::Select(bool active) {
    if (!active) return;
    // Only one key is current: a store row may still hold the id of a car it stood for earlier.
    shop ? MyVehicles::OnSelectShopVehicle(vehicleName) : MyVehicles::OnSelectVehicle(id);
}

void GarageVehicle::OnDespawn() {
    toggle->SetOn(false);
}

}  // namespace kv
