#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/enum_map.h"

namespace kv {

struct BoxesBalance;
struct CareerBalance;
struct DetailsBalance;
struct EverydaysBalance;
struct PriceBalance;
struct StoreBalance;
struct VehiclesBalance;

/// The tables of assets/Balance, and the rules that turn drive effects into ratings.
namespace BalanceManager {

/// Each is parsed on first use and kept for good, so pointers into it stay valid; copy it to change it.
/// A missing or malformed asset throws `AssetError`.
const DetailsBalance& Details();
const CareerBalance& Career();
const StoreBalance& Store();
const PriceBalance& Price();
const BoxesBalance& Boxes();
const VehiclesBalance& Vehicles();
const EverydaysBalance& Everydays();

/// "Balance/Price.json" for "Price".
std::string AssetName(std::string_view table);

inline constexpr int MinRatingValue = 0;
inline constexpr int MaxRatingValue = 1000;
inline constexpr int MinVisibleRatingValue = 50;
inline constexpr int MaxVisibleRatingValue = 500;

/// The drive effects that each rating averages.
const std::map<Enums::VehicleRating, std::vector<Enums::DriveEffect>>& GetRatingDictionary();

/// All four ratings of effects that are on the rating scale.
VehicleRatings CalculateRating(const DriveEffects& effects);
/// What one effect adds to the sum of the four ratings.
int RatingPoints(Enums::DriveEffect effect, int value);

/// The number that the player sees; not clamped.
int ConvertRatingToVisible(int rating);
/// 1 for the top of the scale.
float ConvertRatingToPercent(int rating);

struct EffectPercentage {
    Enums::DriveEffect driveEffect = Enums::DriveEffect::EnginePower;
    int percent = 0;
};

/// How each drive effect is shared out among the six details of a car.
const std::map<Enums::DetailType, std::vector<EffectPercentage>>& GetDriveEffectsForDetailTypes();

}  // namespace BalanceManager
}  // namespace kv
