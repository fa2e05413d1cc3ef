/*
 * Declares the tokens of the attribution service as compile-time constants that hold a setting's
 * name rather than the secret value. Code either uses a constant directly or looks one up by
 * milestone in a table, and then calls Value to get the configured text. A new milestone needs its
 * constant here and an entry in the matching table's list in the source file; the constant alone
 * is not found by a lookup.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kv {

/// One of the attribution account's tokens, which stands under `setting` in the "serviceIds" of `config.json`.
struct AttributionToken {
    // A view that owns nothing, so the text behind it must outlive the token. The constants below
    // point at literals, which do.
    std::string_view setting;

    /// Empty when it is not set.
    std::string Value() const;
};

namespace AttributionIdConstants {

// The tokens from here to PurchaseNotVerified stand in none of the milestone tables and are
// reached by constant.
inline constexpr AttributionToken AppToken{"AppToken"};
inline constexpr AttributionToken StartAppEventId{"StartAppEventId"};
inline constexpr AttributionToken Purchase{"Purchase"};
inline constexpr AttributionToken PurchaseFailed{"PurchaseFailed"};
inline constexpr AttributionToken PurchaseUnknown{"PurchaseUnknown"};
inline constexpr AttributionToken PurchaseNotVerified{"PurchaseNotVerified"};

// The name serves twice, as the setting to read and, in lower case, as the table key, so renaming
// one means changing both the configuration and the milestone that callers ask for.
inline constexpr AttributionToken Playtime_5{"Playtime_5"};
inline constexpr AttributionToken Playtime_10{"Playtime_10"};
inline constexpr AttributionToken Playtime_20{"Playtime_20"};
inline constexpr AttributionToken Playtime_40{"Playtime_40"};
inline constexpr AttributionToken Playtime_80{"Playtime_80"};
inline constexpr AttributionToken Playtime_150{"Playtime_150"};
inline constexpr AttributionToken Playtime_250{"Playtime_250"};
inline constexpr AttributionToken Playtime_400{"Playtime_400"};

inline constexpr AttributionToken Ad_impressions_1{"Ad_impressions_1"};
inline constexpr AttributionToken Ad_impressions_5{"Ad_impressions_5"};
inline constexpr AttributionToken Ad_impressions_10{"Ad_impressions_10"};
inline constexpr AttributionToken Ad_impressions_20{"Ad_impressions_20"};
inline constexpr AttributionToken Ad_impressions_25{"Ad_impressions_25"};
inline constexpr AttributionToken Ad_impressions_45{"Ad_impressions_45"};
inline constexpr AttributionToken Ad_impressions_100{"Ad_impressions_100"};
inline constexpr AttributionToken Ad_impressions_200{"Ad_impressions_200"};
inline constexpr AttributionToken Ad_impressions_500{"Ad_impressions_500"};

// The amount is written 05, without a decimal point, and the key keeps that form:
// "ad_revenue_05_usd".
inline constexpr AttributionToken Ad_revenue_05_usd{"Ad_revenue_05_usd"};
inline constexpr AttributionToken Ad_revenue_1_usd{"Ad_revenue_1_usd"};
inline constexpr AttributionToken Ad_revenue_2_usd{"Ad_revenue_2_usd"};
inline constexpr AttributionToken Ad_revenue_4_usd{"Ad_revenue_4_usd"};
inline constexpr AttributionToken Ad_revenue_6_usd{"Ad_revenue_6_usd"};
inline constexpr AttributionToken Ad_revenue_7_usd{"Ad_revenue_7_usd"};
inline constexpr AttributionToken Ad_revenue_10_usd{"Ad_revenue_10_usd"};
inline constexpr AttributionToken Ad_revenue_15_usd{"Ad_revenue_15_usd"};

// These share one table with the ad impressions and the ad revenue; the prefix keeps their keys
// apart.
inline constexpr AttributionToken Ecpm_5_usd{"Ecpm_5_usd"};
inline constexpr AttributionToken Ecpm_15_usd{"Ecpm_15_usd"};
inline constexpr AttributionToken Ecpm_25_usd{"Ecpm_25_usd"};
inline constexpr AttributionToken Ecpm_35_usd{"Ecpm_35_usd"};
inline constexpr AttributionToken Ecpm_45_usd{"Ecpm_45_usd"};
inline constexpr AttributionToken Ecpm_65_usd{"Ecpm_65_usd"};
inline constexpr AttributionToken Ecpm_85_usd{"Ecpm_85_usd"};
inline constexpr AttributionToken Ecpm_100_usd{"Ecpm_100_usd"};

/// The account has no token for this.
inline constexpr AttributionToken CrossPromo_1{};

/// By milestone, which is the token's name in lower case: "playtime_5".
using TokenTable = std::map<std::string, AttributionToken>;

// Keys are sorted as text, so playtime_10 comes before playtime_5 and a walk through the table
// does not follow the numbers. A lookup needs a std::string in lower case, since the map has no
// transparent comparison.
const TokenTable& AttributionEventTokensForPlaytime();
const TokenTable& AttributionEventTokensForOther();
const TokenTable& AttributionEventtokenForCrossPromo();

}  // namespace AttributionIdConstants
}  // namespace kv
