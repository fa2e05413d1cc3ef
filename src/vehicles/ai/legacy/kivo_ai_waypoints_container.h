#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kv {

/// A closed loop of points for the older driver.
class Kivo_AIWaypointsContainer final : public Component {
public:
    std::vector<Ref<Object>> waypoints;
};

}  // namespace kv
