#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

struct Product;

/// The facade of a social network that the game is not connected to: its operations do nothing.
class SocialManager final : public Component {
public:
    using infoChanged = Event<>;

    /// Never raised.
    static inline infoChanged AllInfoLoaded;

    // What a login would ask for.
    std::vector<std::string> readPermission{"public_profile", "user_friends", "user_games_activity"};
    std::vector<std::string> publishPermission{"publish_actions"};

    void LogEvent(std::string_view /*name*/, int /*value*/ = -1,
                  const std::map<std::string, std::string>& /*parameters*/ = {}) {}
    void LogPurchase(const Product& /*product*/) {}
    void AuthNetworkA() {}
    void Logout() {}
};

}  // namespace kv
