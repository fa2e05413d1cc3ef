/*
 * Holds the catalogue of what is sold for real money, and derives a price label and a title term
 * from a product. The table is built on the first call of `All` and then stays unchanged until the
 * program ends, so spans and pointers into it can be kept.
 */
#include "services/purchases/product.h"

#include <fmt/format.h>

#include <vector>

#include "engine/base/containers.h"

namespace kv {
namespace {

// The completion flag and the receipt keep their defaults, so a catalogue entry by itself reads as
// a purchase not completed.
Product Listed(std::string_view id, float price, int payoutQuantity = 1) {
    return {.id = std::string(id), .price = price, .payoutQuantity = payoutQuantity};
}

}  // namespace

std::string Product::PriceText() const {
    // Two decimals are always shown: 3.0 gives "$3.00".
    return fmt::format("${:.2f}", price);
}

std::string Product::TitleTerm() const {
    if (Contains(Products::kCrystalPacks, id)) return "Product/crystals";
    if (Contains(Products::kCashPacks, id)) return "Product/cash";
    if (Contains(Products::kBoosterPacks, id)) return "Product/booster";
    if (Contains(Products::kDoubleChampionshipPrizes, id)) return "Product/double_prize";
    // The older pack's id stands outside the array, so it is compared separately.
    if (Contains(Products::kStarterPacks, id) || id == Products::kOlderStarterPack) return "Product/starter_pack";
    // The shop offers, the special offer and any id that is not in the catalogue end here.
    return "Product/offer";
}

std::span<const Product> Products::All() {
    // The prices are those that the grant handlers write into the purchase history.
    static const std::vector<Product> all{
        Listed(kCrystalPacks[0], 1.5f, 30),
        Listed(kCrystalPacks[1], 3.0f, 80),
        Listed(kCrystalPacks[2], 5.0f, 170),
        Listed(kCrystalPacks[3], 10.0f, 360),
        Listed(kCrystalPacks[4], 25.0f, 950),
        Listed(kCrystalPacks[5], 50.0f, 2000),
        Listed(kShopOffers[0], 3.0f),
        Listed(kShopOffers[1], 6.0f),
        Listed(kShopOffers[2], 10.0f),
        Listed(kStarterPacks[0], 1.0f),
        Listed(kStarterPacks[1], 3.0f),
        Listed(kStarterPacks[2], 6.0f),
        Listed(kSpecialOffer, 1.0f),
        Listed(kCashPacks[0], 1.0f, 20'000),
        Listed(kCashPacks[1], 3.0f, 100'000),
        Listed(kCashPacks[2], 10.0f, 500'000),
        Listed(kCashPacks[3], 15.0f, 1'000'000),
        Listed(kBoosterPacks[0], 1.0f, 6),
        Listed(kBoosterPacks[1], 1.5f, 24),
        Listed(kBoosterPacks[2], 3.0f, 168),
        Listed(kBoosterPacks[3], 6.0f, 720),
        Listed(kOlderShopOffer, 3.0f),
        Listed(kOlderStarterPack, 1.0f),
        Listed(kDoubleChampionshipPrizes[0], 1.0f),
        Listed(kDoubleChampionshipPrizes[1], 1.5f),
        Listed(kDoubleChampionshipPrizes[2], 3.0f),
    };
    return all;
}

// The result points into the static table, which lets a purchase hold on to it until the store
// answers.
const Product* Products::Find(std::string_view id) {
    const std::span<const Product> all = All();
    return FindIf(all, [id](const Product& product) { return product.id == id; });
}

}  // namespace kv
