#pragma once

namespace kv {

/// Registers every scene of the game.
void RegisterScenes();

}  // namespace kv
