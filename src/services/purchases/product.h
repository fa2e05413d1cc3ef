#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kv {

/// Something sold for real money, as the store hands it to a grant handler.
struct Product {
    std::string id;
    float price = 0.0f;      ///< In `currencyCode`.
    int payoutQuantity = 1;  ///< Crystals, cash or booster hours of a pack; 1 for a bundle.
    std::string currencyCode = "USD";

    bool purchaseComplete = false;  ///< False when the player backed out: grant nothing.
    std::string receipt;            ///< The store's confirmation of a completed purchase.

    /// For a button: "$1.50".
    std::string PriceText() const;
    /// The term of its name. The text may hold "{0}" for the payout quantity.
    std::string TitleTerm() const;
};

/// The catalogue.
namespace Products {

/// Of 30, 80, 170, 360, 950 and 2000 crystals.
inline constexpr std::string_view kCrystalPacks[] = {"crystals_30",  "crystals_80",  "crystals_170",
                                                     "crystals_360", "crystals_950", "crystals_2000"};
inline constexpr std::string_view kShopOffers[] = {"shopoffer1new", "shopoffer2new", "shopoffer3new"};
inline constexpr std::string_view kStarterPacks[] = {"starter_pack_1", "starter_pack_2", "starter_pack_3"};
inline constexpr std::string_view kSpecialOffer = "special_offer";

// Sold only by the older store and finish panel.

inline constexpr std::string_view kCashPacks[] = {"cash_20000", "cash_100000", "cash_500000", "cash_1000000"};
inline constexpr std::string_view kBoosterPacks[] = {"xp_booster_6", "xp_booster_24", "xp_booster_168",
                                                     "xp_booster_720"};
inline constexpr std::string_view kOlderShopOffer = "shop_offer";
inline constexpr std::string_view kOlderStarterPack = "starter_pack";
inline constexpr std::string_view kDoubleChampionshipPrizes[] = {
    "double_championship_prize_1", "double_championship_prize_2", "double_championship_prize_3"};

std::span<const Product> All();
/// Null for an unknown id.
const Product* Find(std::string_view id);

}  // namespace Products
}  // namespace kv
