#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"

namespace kv {

class ColorToggler;
class PlayerDetail;

// What the garage and the inventory both do with a detail.

enum class PressedSteps { Bought, NotBought };

/// Shows one cell for each of the detail's tuning steps.
void ShowTuningSteps(const std::vector<Ref<ColorToggler>>& cells, const PlayerDetail& detail, PressedSteps pressed);
bool CanUpgrade(const PlayerDetail& detail);
/// The player owns it, and it is on no car.
bool IsSpare(const std::shared_ptr<PlayerDetail>& detail);
/// Asks first. On "Yes" a spare detail is sold, `onSold` runs and the inventory is saved.
void OfferToSell(std::shared_ptr<PlayerDetail> detail, Action onSold);

}  // namespace kv
