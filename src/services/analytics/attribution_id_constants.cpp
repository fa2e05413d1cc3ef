/*
 * Turns token names into configured values and builds the tables that find a token by milestone.
 * The tables hold the tokens, not their values, so the configuration is asked when Value is called
 * on the token that was found.
 */
#include "services/analytics/attribution_id_constants.h"

#include <initializer_list>

#include "engine/base/strings.h"
#include "services/config/config.h"

namespace kv {

// An empty setting returns at once, without a lookup in the configuration.
std::string AttributionToken::Value() const {
    return setting.empty() ? std::string() : Config::ServiceId(setting);
}

namespace AttributionIdConstants {
namespace {

// Ad_revenue_1_usd is filed under "ad_revenue_1_usd". If two names differed in case alone, emplace
// would keep the first.
TokenTable ByMilestone(std::initializer_list<AttributionToken> tokens) {
    TokenTable table;
    for (const AttributionToken& token : tokens) table.emplace(ToLower(std::string(token.setting)), token);
    return table;
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference can be held.
const TokenTable& AttributionEventTokensForPlaytime() {
    static const TokenTable table = ByMilestone(
        {Playtime_5, Playtime_10, Playtime_20, Playtime_40, Playtime_80, Playtime_150, Playtime_250, Playtime_400});
    return table;
}

const TokenTable& AttributionEventTokensForOther() {
    static const TokenTable table =
        ByMilestone({Ad_impressions_1,  Ad_impressions_5,   Ad_impressions_10,  Ad_impressions_20,  Ad_impressions_25,
                     Ad_impressions_45, Ad_impressions_100, Ad_impressions_200, Ad_impressions_500, Ad_revenue_05_usd,
                     Ad_revenue_1_usd,  Ad_revenue_2_usd,   Ad_revenue_4_usd,   Ad_revenue_6_usd,   Ad_revenue_7_usd,
                     Ad_revenue_10_usd, Ad_revenue_15_usd,  Ecpm_5_usd,         Ecpm_15_usd,        Ecpm_25_usd,
                     Ecpm_35_usd,       Ecpm_45_usd,        Ecpm_65_usd,        Ecpm_85_usd,        Ecpm_100_usd});
    return table;
}

// The key is written out because this token has no name to derive it from.
const TokenTable& AttributionEventtokenForCrossPromo() {
    static const TokenTable table{{"cross_1", CrossPromo_1}};
    return table;
}

}  // namespace AttributionIdConstants
}  // namespace kv
