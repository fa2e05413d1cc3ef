#pragma once

#include "race/all_game_modes.h"

namespace kv {

/// An icon for each of the game modes.
const AllGameModes& ModeIcons();

}  // namespace kv
