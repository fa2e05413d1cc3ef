/*
 * Hands out the balance tables and turns drive effects into ratings. The first request for any
 * table reads them all, logs what the check finds and keeps the result for later calls. The
 * ratings do not use those tables: they rest on groups fixed in the code, where an effect gives
 * each of its ratings its value divided by the size of the group.
 */
#include "data/balance/balance_manager.h"

#include "core/my_math.h"
#include "data/balance/balance_tables.h"
#include "engine/base/log.h"
#include "world/all_levels.h"

namespace kv::BalanceManager {
namespace {

using enum Enums::DriveEffect;

// Problems are only logged, and the tables are used all the same. This runs while `Tables`
// initialises its static, so nothing called from here may ask for a table through the accessors:
// entering that initialisation again is undefined. The check gets the tables by reference instead.
BalanceTables ReadAndCheck() {
    BalanceTables tables = BalanceTables::Read();
    for (const std::string& problem : tables.FindProblems(AllLevels::Shared())) Log::Error("balance: {}", problem);
    return tables;
}

const BalanceTables& Tables() {
    // When the read throws, the static stays uninitialised and the next request tries again.
    static const BalanceTables tables = ReadAndCheck();
    return tables;
}

/// One effect's place in one rating.
struct Share {
    Enums::VehicleRating rating;
    // A float, so that the division keeps its fraction until the rounding.
    float groupSize;

    /// Each share is rounded by itself.
    int Of(int value) const { return RoundToInt(static_cast<float>(value) / groupSize); }
};

/// The rating groups turned inside out, since sorting an inventory asks for them many thousand times.
const std::vector<Share>& SharesOf(Enums::DriveEffect effect) {
    static const auto byEffect = [] {
        std::vector<std::vector<Share>> shares(EnumMembers<Enums::DriveEffect>().size());
        for (const auto& [rating, group] : GetRatingDictionary()) {
            for (const auto member : group) {
                // The effect's value serves as the index, so `DriveEffect` has to count from 0
                // without gaps. EnginePower gets two entries, for Acceleration and MaxSpeed.
                shares[static_cast<int>(member)].push_back({rating, static_cast<float>(group.size())});
            }
        }
        return shares;
    }();
    return byEffect[static_cast<int>(effect)];
}

}  // namespace

const DetailsBalance& Details() {
    return Tables().details;
}

const CareerBalance& Career() {
    return Tables().career;
}

const StoreBalance& Store() {
    return Tables().store;
}

const PriceBalance& Price() {
    return Tables().price;
}

const BoxesBalance& Boxes() {
    return Tables().boxes;
}

const VehiclesBalance& Vehicles() {
    return Tables().vehicles;
}

const EverydaysBalance& Everydays() {
    return Tables().everydays;
}

std::string AssetName(std::string_view table) {
    return fmt::format("Balance/{}.json", table);
}

const std::map<Enums::VehicleRating, std::vector<Enums::DriveEffect>>& GetRatingDictionary() {
    using enum Enums::VehicleRating;
    static const std::map<Enums::VehicleRating, std::vector<Enums::DriveEffect>> groups{
        {Acceleration, {EnginePower, GearShift}},
        {MaxSpeed, {MaximumSpeed, EnginePower}},
        {Control, {BrakesPower, TrajectoryHelper, SkidHelper, TurningAngle, Grip}},
        {Stability, {SuspensionStrength, SuspensionDamp, Downforce, Mass, Antiroll}},
    };
    return groups;
}

VehicleRatings CalculateRating(const DriveEffects& effects) {
    VehicleRatings ratings;
    for (const auto rating : EnumValues<Enums::VehicleRating>()) ratings[rating] = 0;
    for (const auto& [effect, value] : effects) {
        // Rounding share by share can drift from the true average: five Control effects of 102
        // give 20 each, so 100 in total.
        for (const Share& share : SharesOf(effect)) ratings[share.rating] += share.Of(value);
    }
    return ratings;
}

int RatingPoints(Enums::DriveEffect effect, int value) {
    int points = 0;
    // Uses the same rounded shares as `CalculateRating`, so the points of all effects add up to
    // the sum of its ratings.
    for (const Share& share : SharesOf(effect)) points += share.Of(value);
    return points;
}

int ConvertRatingToVisible(int rating) {
    // A rating of 400 shows as 50 + 400 * 450 / 1000 = 230.
    return RoundToInt(
        MyMath::Remap(rating, MinRatingValue, MaxRatingValue, MinVisibleRatingValue, MaxVisibleRatingValue));
}

float ConvertRatingToPercent(int rating) {
    return static_cast<float>(rating) / MaxRatingValue;
}

// The percents add up to 100 for each effect across the details, not within a detail: MaximumSpeed
// is 30 + 50 + 20, while Wheel alone holds 455. Changing one entry means balancing the same effect
// elsewhere.
const std::map<Enums::DetailType, std::vector<EffectPercentage>>& GetDriveEffectsForDetailTypes() {
    using enum Enums::DetailType;
    // clang-format off
    static const std::map<Enums::DetailType, std::vector<EffectPercentage>> shares{
        {Engine,       {{EnginePower, 70}, {MaximumSpeed, 30}}},
        {Compressor,   {{MaximumSpeed, 50}, {EnginePower, 30}}},
        {Transmission, {{GearShift, 100}, {MaximumSpeed, 20}}},
        {Wheel,        {{TurningAngle, 75}, {TrajectoryHelper, 80}, {SkidHelper, 75}, {BrakesPower, 100}, {Grip, 100},
                        {Antiroll, 25}}},
        {Suspension,   {{SuspensionStrength, 100}, {SuspensionDamp, 100}, {Antiroll, 75}, {Downforce, 50},
                        {TrajectoryHelper, 20}}},
        {Chassis,      {{Mass, 100}, {Downforce, 50}, {SkidHelper, 25}, {TurningAngle, 25}}},
    };
    // clang-format on
    return shares;
}

}  // namespace kv::BalanceManager
