#include "core/game_manager.h"
#include "core/my_math.h"
#include "data/balance/balance_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "garage/garage.h"
#include "garage/garage_new.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"

namespace kv {
namespace {

using Enums::StylingPart;
using VehicleUtility::Tuning;

constexpr int kNearestCars = 3;

constexpr StylingPart kPrizeParts[] = {StylingPart::Hood, StylingPart::Roof, StylingPart::Spoiler, StylingPart::Wheels};

/// The inventory may hold a model more than once, each car with styling of its own.
std::vector<PlayerVehicle*> OwnedCarsOf(const VehicleManager& model) {
    std::vector<PlayerVehicle*> found;
    for (const auto& owned : GameManager::Access->playerDataManager->playerVehicleData.data) {
        if (owned->vehicleName == model.CarName) found.push_back(owned.get());
    }
    return found;
}

bool HasVariant(const PlayerVehicle& owned, StylingPart part, int id) {
    for (const auto& [each, stored] : owned.vehicleStyling.stylingParts) {
        if (each == part) return Contains(stored.stylingPartItemsHave, id);
    }
    return false;
}

struct StylingPrize {
    VehicleManager* car;
    PlayerVehicle* owned;  ///< Null for a car that only the older records know.
    VehicleUtility::Detail* variant;
};

/// For every owned car, the first variant that it lacks of each of these parts.
std::vector<StylingPrize> StylingPrizes(Garage::Cars cars, std::span<const StylingPart> parts) {
    std::vector<StylingPrize> prizes;
    for (const auto& car : cars) {
        std::vector<PlayerVehicle*> copies = OwnedCarsOf(*car);
        if (copies.empty() && car->DoHave()) copies.push_back(nullptr);
        for (PlayerVehicle* owned : copies) {
            for (const StylingPart part : parts) {
                auto* variant = FindIf(car->Styling(part).AwalibleDetails, [owned, part](const auto& each) {
                    return owned ? !HasVariant(*owned, part, each.id) : !each.doHave;
                });
                if (variant) prizes.push_back({car.Get(), owned, variant});
            }
        }
    }
    return prizes;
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
    std::vector<int> candidates = shopCars;
    std::erase_if(candidates, [this](int index) { return !OwnedCarsOf(*cars[index]).empty(); });
    if (candidates.empty()) return {};

    VehicleManager& car = *cars[candidates[Random::Range(0, std::min(Count(candidates), kNearestCars))]];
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
    std::vector<StylingPrize> prizes = StylingPrizes(cars, kPrizeParts);
    if (prizes.empty()) return nullptr;

    const auto [car, owned, variant] = MyMath::GetRandom(prizes);
    // The showroom's model may be dressed as another car of the same model.
    if (!car->playerVehicle || car->playerVehicle.get() == owned) variant->doHave = true;
    SaveVehicleData();
    StoreRecord(*car);
    if (owned) {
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
    constexpr StylingPart kBodyKits[] = {StylingPart::Body};
    return !StylingPrizes(cars, kPrizeParts).empty() || !StylingPrizes(cars, kBodyKits).empty();
}

bool Garage::PlayerGotNotPurchasedTunings() const {
    return !TuningPrizes(cars).empty();
}

}  // namespace kv
