#pragma once

#include "playtest/simulation.h"
#include "world/all_levels.h"

namespace kv {

/// Drives every mode of the track that has targets, and sets its five entries and its gymkhana start points. They run
/// evenly from one that a starter car driven tidily beats with room to spare, to one that takes a good car driven well.
void MeasureTargets(Simulation& game, LevelTargetResults& level);

}  // namespace kv
