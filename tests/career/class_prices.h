#pragma once

#include "playtest/simulation.h"

namespace kv {

/// Prints how long a new player takes from each class to the next, for both its level and its price, by winning
/// Duels on the three best-paying open tracks in turn. Tasks, boxes, cups and boosters are left out.
/// Gives the longest wait (minutes).
float ReportClassPrices(Simulation& game);

}  // namespace kv
