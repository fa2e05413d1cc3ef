#pragma once

#include <array>
#include <string_view>

#include "services/analytics/analytics_vocabulary.h"

namespace kv {

struct Product;

/// What the shop and the quick-purchase pop-ups both sell, and the steps of a sale that they share.
namespace Packs {

using Words = VORLAN::AnalyticsVocabulary;

struct Pack {
    int price = 0;   ///< Crystals.
    int amount = 0;  ///< Cash, or hours of XP booster.
    std::string_view productId;
};

using Table = std::array<Pack, 4>;

inline constexpr Table kCash{{{10, 20'000, "cash_20000"},
                              {40, 100'000, "cash_100000"},
                              {120, 500'000, "cash_500000"},
                              {250, 1'000'000, "cash_1000000"}}};
inline constexpr Table kBoosters{
    {{10, 6, "xp_booster_6"}, {20, 24, "xp_booster_24"}, {40, 168, "xp_booster_168"}, {80, 720, "xp_booster_720"}}};

/// -1 when no pack has that price.
int IndexByPrice(const Table& table, int crystals);
/// The place of a crystal pack of that size, from the smallest; -1 when there is none.
int CrystalPackIndex(int crystals);

/// A real-money purchase of several things at once, which comes with a prize box.
struct Bundle {
    int cash = 0;
    int crystals = 0;
    int boosterHours = 0;
    int picks = 1;
    float cost = 0.0f;  ///< For the purchase history.
    Words::ParameterBoxSourceTypes boxSource{};
    Words::ParameterResourceSourceTypes resourceSource{};
    Words::ParameterBoosterSourceTypes boosterSource{};
};

extern const std::array<Bundle, 3> kShopOffers;
extern const std::array<Bundle, 3> kStarterPacks;

/// Extends the booster by hours or minutes, with a toast where the scene has them.
void GrantBooster(int count, bool minutes);
/// Grants and reports all of it but the prize box.
void GrantBundle(const Bundle& bundle);
/// Enters a completed purchase in the history, and reports it.
void RecordPurchase(const Product& product, float cost, Words::ParameterPurchaseSourceTypes source);
/// What the history records as paid for a pack of that many crystals: 0 when the shop sells no such pack.
float CrystalPackCost(int crystals);
/// Grants a completed purchase of crystals, and records it.
void GrantCrystalPack(const Product& product, Words::ParameterPurchaseSourceTypes source);

}  // namespace Packs
}  // namespace kv
