/*
 * Combines a model's balance record with the details installed on one car, and stores the car's
 * identity, setup and styling. `Init` has to run before the calculations, which read the record
 * and the detail list that it fills in. Two scales are in play: points, which are summed directly,
 * and raw physical values, into which a race converts the details' points by the ranges of the
 * chosen setup.
 */
#include "vehicles/player_vehicle.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/my_math.h"
#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "data/car_catalogue.h"
#include "data/inventory/player_data_manager.h"

namespace kv {
namespace {

void Accumulate(DriveEffects& total, const DriveEffects& more) {
    for (const auto& [effect, points] : more) total[effect] += points;
}

VehicleStylingData StockStyling(Enums::AwalibleVehicles model) {
    const CarModel& stock = CarCatalogue::Find(model);
    VehicleStylingData styling;
    styling.DefaultVehicleStylingData();
    styling.DefaultVehiclePainting(stock.stockCarColor, stock.stockWheelsColor);
    return styling;
}

}  // namespace

PlayerVehicle::PlayerVehicle(Enums::AwalibleVehicles model)
    : id(NewId()), vehicleName(model), vehicleStyling(StockStyling(model)) {}

std::string PlayerVehicle::NewId() {
    const std::uint64_t high = Random::Generator().Next();
    const std::uint64_t low = Random::Generator().Next();
    // Zero padding keeps each half at 16 digits, so the groups of 8, 4, 4, 4 and 12 are always
    // full.
    const std::string digits = fmt::format("{:016x}{:016x}", high, low);
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20));
}

void PlayerVehicle::Init(const VehicleData& data) {
    vehicleData = data;
    // The lookup goes by `id`, which must therefore be set or read before this.
    installedDetails = GameManager::Access->playerDataManager->playerDetailData.FindInstalledDetails(id);
}

DriveEffects PlayerVehicle::GetDriveEffectsFromDetails() const {
    DriveEffects total;
    for (const auto& detail : installedDetails) Accumulate(total, detail->GetDriveEffects());
    return total;
}

DriveEffects PlayerVehicle::GetDriveEffects(const PlayerDetail* detail, int tuningStep) const {
    DriveEffects total = vehicleData.ConvertDriveEffectsFromValuesToPercents();
    for (const auto& installed : installedDetails) {
        // The given detail counts only in place of an installed one: if none has its type, the
        // total stays that of the car as it is.
        if (detail != nullptr && detail->detailMainInfo().type == installed->detailMainInfo().type) {
            Accumulate(total, detail->GetDriveEffects(tuningStep < 0 ? detail->installedTuningSteps : tuningStep));
        } else {
            Accumulate(total, installed->GetDriveEffects());
        }
    }
    return total;
}

DriveEffects PlayerVehicle::GetVehicleDriveForRace() const {
    DriveEffects drive = vehicleData.defaultDriveEffects;
    // Without a setup there are no ranges to convert by, so the details add nothing.
    if (setup == Enums::Setup::Undefined) return drive;

    const DetailsBalance::EffectRanges& ranges = DetailsBalance::GetMinMaxDriveEffects(setup);
    // Only the details' points are converted; the base is already in physical values.
    for (const auto& [effect, points] : GetDriveEffectsFromDetails()) {
        const MinMaxValue range = ranges.ValueOf(effect);
        drive[effect] += RoundToInt(MyMath::Remap(points, BalanceManager::MinRatingValue,
                                                  BalanceManager::MaxRatingValue, range.min, range.max));
    }
    return drive;
}

int PlayerVehicle::GetRatingSum() const {
    int sum = vehicleData.GetPureRating();
    for (const auto& detail : installedDetails) sum += detail->GetRatingSum();
    return sum;
}

void PlayerVehicle::Fields(RecordIo& io) {
    io("id", id);
    io("vehicleName", vehicleName);
    io("setup", setup);
    // Must follow `vehicleName`, by which the stock colours are found, and precede
    // `vehicleStyling`, which it would otherwise overwrite.
    if (io.IsReading()) vehicleStyling = StockStyling(vehicleName);  // For whatever the text leaves out.
    io("vehicleStyling", vehicleStyling);
}

}  // namespace kv
