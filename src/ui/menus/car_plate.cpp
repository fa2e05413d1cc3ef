/*
 * Fills the plate from two sources: the player's selected car gives the catalogue key and the
 * setup, and the catalogue model gives the full name and the class for the icon.
 */
#include "ui/menus/car_plate.h"

#include "core/game_manager.h"
#include "data/car_catalogue.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kv {

void CarPlate::Refresh() {
    const GameManager& hub = *GameManager::Access;
    const auto car = hub.playerDataManager->playerVehicleData.GetVehicle();
    const CarModel& model = CarCatalogue::Find(car->vehicleName);
    carName->SetText(model.fullName);
    klassIcon->sprite = hub.Support->allKlasses.Find(model.klass).KlassSprite;
    setupName->SetTerm(hub.Support->allSetups.Find(car->setup)._term);
}

}  // namespace kv
