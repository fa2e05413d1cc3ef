#pragma once

#include <vector>

namespace kv::bench {

/// Simulates two of the physics library's own ray-cast vehicles driving rings on a bare ground of 20,000 triangles,
/// with nothing else of the game, and gives how many times real time each second of it ran (processor time). A Duel
/// is measured against it, so that the machine's speed cancels out.
std::vector<double> RunYardstick(int seconds);

}  // namespace kv::bench
