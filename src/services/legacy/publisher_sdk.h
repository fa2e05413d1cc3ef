#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// What is left of the publisher's in-app services, to which the game is not connected.

namespace kv {

class DynamicLinksManager final : public Component {};

namespace Pelloq {

inline void WriteLogMessage(std::string_view /*message*/) {}

}  // namespace Pelloq

/// A row of the publisher's revenue tables.
struct ConfRevenueItem {
    std::string country;
    std::string placement;
    float revenue = 0.0f;
};

}  // namespace kv
