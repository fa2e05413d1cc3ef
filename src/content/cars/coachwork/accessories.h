#pragma once

#include <map>
#include <string_view>

#include "content/cars/coachwork/bodywork.h"

namespace kv::coachwork {

/// Adds the right half of a solid part, sized to the body: a wing, a bumper, an exhaust.
using Accessory = void (*)(const Bodywork& body, Panel& target);

using AccessoryTable = std::map<std::string_view, Accessory>;

/// What is fitted round the bottom of the body.
const AccessoryTable& LowAccessories();
/// What is fitted on the hood, the roof and the deck.
const AccessoryTable& HighAccessories();

}  // namespace kv::coachwork
