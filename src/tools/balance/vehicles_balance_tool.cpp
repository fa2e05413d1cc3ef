/*
 * Makes one table row for each car, in the order of the list. The row number drives both results:
 * it moves the drive effects up through their ranges, and it raises the price within a cycle that
 * the class factor then multiplies. Along the way the stock paints are clamped to a factory
 * finish, and the catalogue is written back if that changed one. The effects draw from the shared
 * random generator, so the order of the draws is part of the result.
 */
#include "tools/balance/vehicles_balance_tool.h"

#include <array>

#include "core/my_math.h"

namespace kv {
namespace {

constexpr float kBasePrice = 10000.0f;
// Indexed by the numeric value of `Enums::Klass`, so the order must follow the enum, and a new
// class needs a factor here.
constexpr std::array kClassFactors{1.0f, 2.0f, 4.0f, 7.0f, 10.0f, 15.0f};
/// Each car costs this much more than the one before, starting over after every ten.
constexpr float kPriceRise = 0.05f;
constexpr int kPriceCycle = 10;

// How metallic and how glossy a factory finish is.
constexpr float kDullestFinish = 0.75f;
constexpr float kBrightestFinish = 0.9f;

float Jitter() {
    return static_cast<float>(Random::Range(5, 10));
}

DriveEffects EffectsAt(int position, int carCount) {
    DriveEffects effects;
    for (const auto effect : EnumValues<Enums::DriveEffect>()) {
        const MinMaxValue range = VehiclesBalance::GetMinMaxDriveEffect(effect);
        // Two separate statements fix the order of the draws. Inside one expression C++ would
        // leave that order open, and a seed could then give different tables.
        const float raised = Jitter();
        const float lowered = Jitter();
        // For a range of 0 to 100, car 10 of 20, raised by 6 and lowered by 8: halfway from 6 to
        // 100 is 53, less 8 gives 45.
        effects[effect] = RoundToInt(MyMath::Remap(position, 0, carCount, range.min + raised, range.max) - lowered);
    }
    return effects;
}

// Position 13 with a class factor of 2: 13 % 10 = 3 steps of 5% give 1.15, and 1.15 * 10000 * 2 =
// 23000.
int PriceAt(int position, Enums::Klass klass) {
    const float multiplier = 1.0f + kPriceRise * static_cast<float>(position % kPriceCycle);
    return RoundToInt(multiplier * kBasePrice * kClassFactors[static_cast<int>(klass)]);
}

/// True when the paint had to change.
bool GiveFactoryFinish(CarColor& paint) {
    const CarColor before = paint;
    paint.mettalic = Clamp(paint.mettalic, kDullestFinish, kBrightestFinish);
    paint.glossy = Clamp(paint.glossy, kDullestFinish, kBrightestFinish);
    return !paint.Equal(before);
}

}  // namespace

VehiclesBalance VehiclesBalanceTool::Generate() {
    VehiclesBalance table;
    table.version = kTableVersion;
    bool repainted = false;
    for (CarModel& car : allVehicles) {
        // `|=` makes the call every time, whereas `||` would skip the paints that follow the first
        // change.
        repainted |= GiveFactoryFinish(car.stockCarColor);
        repainted |= GiveFactoryFinish(car.stockWheelsColor);

        // Taken before the row is added, so the first car has position 0.
        const int position = Count(table.data);
        table.data.push_back({.name = car.fullName,
                              .vehicleName = car.model,
                              .vehicleKlass = car.klass,
                              .MinDriverLevel = car.minDriverLevel,
                              .awailibleForDriftSetup = true,
                              .awailibleForRallySetup = true,
                              .getOption = car.acquisition,
                              .Price = PriceAt(position, car.klass),
                              .defaultDriveEffects = EffectsAt(position, Count(allVehicles))});
    }
    if (repainted) Write(catalogueJson, allVehicles);
    WriteToJSON(table);
    return table;
}

}  // namespace kv
