// How the older garage and the older race set a car up, from a `CarSetup`.

#include "core/game_manager.h"
#include "core/stored_record.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"
#include "world/all_levels.h"

namespace kv {
namespace {

constexpr float kRearTorqueShare = 80.0f;  ///< Per cent.
constexpr int kFirstModelPrice = 11111;

}  // namespace

void VehicleManager::ConfigurateForRace(const VehicleUtility::CarSetup& setup) {
    vehicle->AwakeMe();
    setup.ConfigurateForRace(*this, *vehicle);
    const LevelTargetResults* level = GameManager::Access->settings.currentLevel;
    SetupVehicleBehaviour(level != nullptr && level->DriftPhysics);
    lightSystem->Setup(levelManager);
}

/// The presets of today, but a drift car has no helpers and the drift force stays as it was.
void VehicleManager::SetupVehicleBehaviour(bool drift) {
    DriftMode = drift;
    ConfigChassis(kRearTorqueShare);

    Kivo_CarControllerV3& car = *vehicle;
    const bool driftForce = car.applyDriftForce;
    if (drift) {
        ConfigForDriftSetup();
        car.steeringHelper = car.tractionHelper = false;
        car.counterSteeringFactor = 1.0f;
    } else {
        ConfigForRallySetup();
    }
    car.applyDriftForce = driftForce;
    car.CreateGearCurves();
}

void VehicleManager::ConfigurateForGarage(const VehicleUtility::CarSetup& setup) {
    vehicle->AwakeGarage();
    setup.Configurate(*this);
    if (vehicleSettings->CarName == OldVehicleName{}) vehicleSettings->Price = kFirstModelPrice;
    lightSystem->Setup(/*inGarage=*/true);
}

void VehicleManager::LoadStyling(const VehicleUtility::CarSetup& setup) {
    for (const Enums::StylingPart part : EnumValues<Enums::StylingPart>()) {
        Styling(part).currentId = setup.ChosenVariant(part);
    }
    ResetToDefaultStyling();
}

void VehicleManager::OldConfig() {
    const std::string_view key = EnumName(Settings().CarName);
    const std::optional<VehicleUtility::CarSetup> stored = LoadStoredRecord<VehicleUtility::CarSetup>(key);
    if (!stored) return InitialSetup();
    ConfigurateForGarage(*stored);
    Prefs::Delete(key);
}

}  // namespace kv
