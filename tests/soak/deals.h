#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "playtest/playthrough.h"

namespace kv::Soak {

/// Something that changes what the player has, at most once.
struct Deal {
    std::string_view name;
    std::function<void(Playthrough&)> approach;  ///< From the home screen.
    std::function<void(Playthrough&)> close;     ///< Afterwards it is done and stored.
};

/// For a player with a fortune.
const std::vector<Deal>& Deals();

}  // namespace kv::Soak
