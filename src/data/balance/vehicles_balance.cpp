/*
 * Describes car models without details: the setups they allow, their raw drive values on the
 * rating scale, and the rating that follows. GetPureRating builds on the converted points, which
 * in turn use the raw ranges kept in VehiclesBalance. Those ranges belong to whole cars and differ
 * from the ones in DetailsBalance, which describe what details add.
 */
#include "data/balance/vehicles_balance.h"

#include "core/my_math.h"
#include "data/balance/balance_manager.h"

namespace kv {

std::vector<Enums::Setup> VehicleData::GetAwailibleSetupsList() const {
    std::vector setups{Enums::Setup::Race};
    if (awailibleForDriftSetup) setups.push_back(Enums::Setup::Drift);
    if (awailibleForRallySetup) setups.push_back(Enums::Setup::Rally);
    return setups;
}

DriveEffects VehicleData::ConvertDriveEffectsFromValuesToPercents() const {
    DriveEffects points;
    for (const auto& [effect, value] : defaultDriveEffects) {
        const MinMaxValue range = VehiclesBalance::GetMinMaxDriveEffect(effect);
        // Linear between the ends of the range: an engine power of 300 within 100 to 500 gives 500
        // points, and 600 gives 1250, beyond the scale.
        points[effect] = RoundToInt(
            MyMath::Remap(value, range.min, range.max, BalanceManager::MinRatingValue, BalanceManager::MaxRatingValue));
    }
    return points;
}

int VehicleData::GetPureRating() const {
    int sum = 0;
    for (const auto& [effect, points] : ConvertDriveEffectsFromValuesToPercents()) {
        sum += BalanceManager::RatingPoints(effect, points);
    }
    return sum;
}

const VehicleData& VehiclesBalance::FindVehicle(Enums::AwalibleVehicles vehicleName) const {
    // Static, so that the returned reference stays valid. Its fields hold the defaults, among them
    // the model Pipit and a price of 0, so the model alone does not tell a caller that nothing was
    // found.
    static const VehicleData none;
    const auto* found = FindIf(data, [vehicleName](const VehicleData& car) { return car.vehicleName == vehicleName; });
    return found != nullptr ? *found : none;
}

MinMaxValue VehiclesBalance::GetMinMaxDriveEffect(Enums::DriveEffect effect) {
    using enum Enums::DriveEffect;
    // A higher raw value rates higher for every effect, mass included: 1250 kg is worth 500
    // points.
    static const EnumMap<Enums::DriveEffect, MinMaxValue> ranges{
        {EnginePower, {100, 500}},
        {Mass, {1000, 1500}},
        {SuspensionStrength, {8000, 25000}},
        {SuspensionDamp, {500, 5000}},
        {Downforce, {100, 500}},
        {BrakesPower, {440, 2200}},
        {MaximumSpeed, {100, 250}},
        {TurningAngle, {150, 250}},
        {GearShift, {500, 1000}},
        {TrajectoryHelper, {250, 500}},
        {SkidHelper, {250, 500}},
        {Antiroll, {500, 1000}},
        {Grip, {250, 500}},
    };
    return ranges.ValueOf(effect);
}

VehicleRatings VehiclesBalance::GetRating(const DriveEffects& effects) {
    return {{Enums::VehicleRating::Acceleration, effects.ValueOf(Enums::DriveEffect::EnginePower)}};
}

}  // namespace kv
