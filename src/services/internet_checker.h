#pragma once

#include "engine/platform/network.h"
#include "engine/scene/component.h"

namespace kv {

/// The hub's view of the connection.
class InternetChecker final : public Component {
public:
    bool IsReachable() const { return Network::CurrentReachability() != Network::Reachability::NotReachable; }
};

}  // namespace kv
