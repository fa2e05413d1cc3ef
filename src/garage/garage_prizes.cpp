#include "core/game_manager.h"
#include "core/my_math.h"
#include "data/balance/balance_manager.h"
#include "data/inventory/player_data_manager.h"
#include "garage/garage.h"
#include "garage/garage_new.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"

namespace kv {
namespace {

using Enums::StylingPart;
using VehicleUtility::Tuning;

constexpr int kNearestCars = 3;

VehicleUtility::Detail* FirstNotOwned(VehicleManager& car, StylingPart part) {
    return FindIf(car.Styling(part).AwalibleDetails, [](const auto& variant) { return !variant.doHave; });
}

struct TuningPrize {
    Ref<VehicleManager> car;
    Tuning* tuning;
};

std::vector<TuningPrize> TuningPrizes(Garage::Cars cars) {
    std::vector<TuningPrize> prizes;
    for (const auto& car : cars) {
        if (!car->DoHave()) continue;
        for (Tuning* tuning : {&car->Engine, &car->Brakes, &car->Mass, &car->Supercharger, &car->Transmission,
                               &car->SuspensionLength, &car->SuspensionStrength, &car->WheelsAngle, &car->WheelsBase}) {
            if (tuning->GetMaxIteration() < tuning->Iterations) prizes.push_back({car, tuning});
        }
    }
    return prizes;
}

}  // namespace

std::string Garage::WinNearestCar() {
    if (shopCars.empty()) return {};

    VehicleManager& car = *cars[shopCars[Random::Range(0, std::min(Count(shopCars), kNearestCars))]];
    car.Get(true);
    SortCars();
    SaveVehicleData();
    ResetToCurrentCar();

    const auto owned = gm->playerDataManager->playerVehicleData.AddVehicle(car.CarName, Enums::Setup::Race);
    owned->Init(BalanceManager::Vehicles().FindVehicle(car.CarName));
    garageNew->ApplyMyCar();
    gm->SaveProgress();
    return car.Settings().fullName;
}

const VehicleUtility::Detail* Garage::WinRandomStyling(std::string& carFullName) {
    struct Prize {
        VehicleManager* car;
        VehicleUtility::Detail* variant;
    };
    std::vector<Prize> prizes;
    for (const auto& car : cars) {
        if (!car->DoHave()) continue;
        for (const StylingPart part :
             {StylingPart::Hood, StylingPart::Roof, StylingPart::Spoiler, StylingPart::Wheels}) {
            if (auto* variant = FirstNotOwned(*car, part)) prizes.push_back({car.Get(), variant});
        }
    }
    if (prizes.empty()) return nullptr;

    const auto [car, variant] = MyMath::GetRandom(prizes);
    variant->doHave = true;
    SaveVehicleData();
    StoreRecord(*car);
    if (const auto& owned = car->playerVehicle) {
        owned->vehicleStyling.EditInSaveMode().stylingParts[variant->StylingClass].stylingPartItemsHave.push_back(
            variant->id);
        owned->MarkChanged();
    }
    gm->SaveProgress();
    carFullName = car->Settings().fullName;
    return variant;
}

const Tuning* Garage::WinRandomTuning(Ref<VehicleManager>& vehicle, int iterations) {
    std::vector<TuningPrize> prizes = TuningPrizes(cars);
    if (prizes.empty()) return nullptr;

    const auto [car, tuning] = MyMath::GetRandom(prizes);
    tuning->LevelUp(std::min(tuning->GetMaxIteration() + iterations, tuning->Iterations), true, true);
    SaveVehicleData();
    StoreRecord(*car);
    vehicle = car;
    return tuning;
}

bool Garage::PlayerGotNotPurchasedStylings() const {
    for (const auto& car : cars) {
        for (const StylingPart part : EnumValues<StylingPart>()) {
            if (car->DoHave() && FirstNotOwned(*car, part)) return true;
        }
    }
    return false;
}

bool Garage::PlayerGotNotPurchasedTunings() const {
    return !TuningPrizes(cars).empty();
}

}  // namespace kv
