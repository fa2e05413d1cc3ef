#pragma once

#include "engine/scene/component.h"

namespace kv {

/// Marks the older pause panel; it has no behaviour.
class PauseMenu2 final : public Component {};

}  // namespace kv
