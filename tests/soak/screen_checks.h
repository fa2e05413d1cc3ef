#pragma once

#include <string>
#include <vector>

#include "playtest/playthrough.h"

namespace kv::Soak {

/// Runs until loading has ended and the screens have stopped moving.
void Settle(Playthrough& game);

/// Of a settled game: exactly one screen is open, and something on it can be tapped. Throws `Fault` otherwise.
void RequireOneScreen(Playthrough& game);

/// Backs out of whatever is open, by taps and keys alone. Throws `Fault` when that does not lead to the home screen.
void FindWayHome(Playthrough& game);

}  // namespace kv::Soak
