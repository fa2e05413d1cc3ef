/*
 * Puts together the car and the session that a race starts from, and finds the race once it is
 * there. StartSandboxRace looks up the level, lets EnterCar set the player's car and the opponent,
 * fills in the rest of the session and only then tells the hub to start.
 */
#include "playtest/race_start.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "data/balance/vehicles_balance.h"
#include "data/inventory/player_data_manager.h"
#include "engine/scene/scenes.h"
#include "playtest/playthrough.h"
#include "race/all_game_modes.h"
#include "race/level_manager.h"
#include "vehicles/vehicle_utility.h"
#include "world/all_levels.h"

namespace kv {

std::shared_ptr<PlayerVehicle> CurrentCar() {
    return GameManager::Access->playerDataManager->playerVehicleData.GetVehicle();
}

std::shared_ptr<PlayerVehicle> StockCar(Enums::AwalibleVehicles model, Enums::Setup setup) {
    auto car = std::make_shared<PlayerVehicle>(model);
    car->setup = setup;
    car->vehicleData = BalanceManager::Vehicles().FindVehicle(model);
    // Without a setup there are no default details to choose, so the car comes back with its
    // balance data alone.
    if (setup == Enums::Setup::Undefined) return car;

    const Enums::Klass klass = car->vehicleData.vehicleKlass;
    for (const Detail& detail : BalanceManager::Details().GetDefaultDetailsForVehicle(klass, setup)) {
        // Each default detail becomes a PlayerDetail of its own that carries this car's id.
        car->installedDetails.push_back(std::make_shared<PlayerDetail>(detail, car->id));
    }
    return car;
}

void EnterCar(std::shared_ptr<PlayerVehicle> car) {
    using VehicleUtility::CarSetup;
    GameSessionSettings& session = GameManager::Access->settings;
    // The opponent is generated from this setup, so it has to be set first. The list of racers is
    // replaced as a whole, which leaves one opponent whatever the session held before.
    session.playerCarSetup = std::make_shared<CarSetup>(CarSetup::Stock(car->vehicleName));
    session.racersCarSetups = {
        std::make_shared<CarSetup>(VehicleUtility::GenerateBotLikePlayer(*session.playerCarSetup))};
    // Moved last, since the setup above still reads the car's name.
    session.playerVehicle = std::move(car);
}

void StartSandboxRace(std::string_view levelId, GameModes mode, std::shared_ptr<PlayerVehicle> car) {
    const LevelTargetResults* level = AllLevels::Shared().Find(levelId);
    // Checked before the session is touched: an unknown level leaves the hub as it was.
    if (level == nullptr) throw PlayError(fmt::format("there is no level \"{}\"", levelId));

    GameManager& hub = *GameManager::Access;
    EnterCar(std::move(car));
    hub.settings.Boss = false;
    hub.settings.SetRace(GameSessionSettings::ModeType::Sandbox, mode, *level, LevelTargetResults::kHardest);
    hub.settings.targetResult = level->GetTargetResult(mode, LevelTargetResults::kHardest);
    hub.settings.modeSprite = hub.allGameModes->GetGameModeIcon(mode);
    hub.StartSessionRace();
}

LevelManager* CurrentRace() {
    for (const Object* root : Scenes::Roots()) {
        // The first LevelManager found decides. While it has no game mode the answer is null, so a
        // caller that gets a race may use CurrentGameMode without a check.
        if (auto* race = root->Find<LevelManager>()) return race->CurrentGameMode ? race : nullptr;
    }
    return nullptr;
}

}  // namespace kv
