#pragma once

namespace kv {

/// Registers every scene of the game.
void RegisterScenes();

/// Registers the scenes and asks for the boot scene, which the next frame builds.
void StartGame();

}  // namespace kv
