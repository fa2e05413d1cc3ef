// The hub's operations that no screen is bound to.

#include "core/game_manager.h"
#include "data/car_catalogue.h"
#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"

namespace kv {

// Only `Free` has texts and a sprite here; for another mode the session keeps what it had.
// `GameMode` itself is not set.
void GameManager::SelectGameMode(GameModes mode) {
    if (mode != GameModes::Free) return;
    settings.modeSprite = modeSprites.empty() ? Sprite() : modeSprites.front();
    settings.modeInfoTerm = "Traininfo";
    settings.nameTerm = "Training";
}

std::string GameManager::GetCarNameByID(OldVehicleName id) const {
    const CarModel* car = FindIf(CarCatalogue::All(), [id](const CarModel& each) { return each.model == id; });
    return car ? car->fullName : "No";
}

// One true entry in one part is enough; a car without parts gives false.
bool GameManager::doVehicleHaveFreeDetail(const VehicleUtility::CarSetup& car) const {
    return std::any_of(car.AllCarDetails.begin(), car.AllCarDetails.end(),
                       [](const auto& part) { return Contains(part.AwalibleDetail, true); });
}

// Replaces the stored setup of each catalogue model with its stock one, so whatever was kept under
// those keys is lost. Only the Pipit is marked as owned.
void GameManager::GenerateOldCarsConfig() const {
    for (const CarModel& car : CarCatalogue::All()) {
        auto setup = VehicleUtility::CarSetup::Stock(car.model);
        setup.doHaveVehicle = car.model == OldVehicleName::Pipit;
        Prefs::SetString(EnumName(car.model), ToJson(setup));
    }
}

void GameManager::ResetGame() {
    Prefs::DeleteAll();
    // Must follow the wipe, which would delete this key too.
    Prefs::SetString("Tutorial", "1");
    DataManager->isLoaded = false;  // Or a save later in this frame would write the record back.
    Owner().Destroy();
}

// Without a connection nothing happens: no scene loads and no message is shown.
void GameManager::LoadSceneAction(bool internetAvailable) {
    if (internetAvailable) Scenes::Load(settings.SceneNameToLoad);
}

}  // namespace kv
