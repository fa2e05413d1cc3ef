#pragma once

namespace kv {

/// Saves hold these by number, and preference keys and analytics by name: never rename or reorder them.
enum class GameModes { Time, Drag, Drift, Circle, Duel, Bet, Gymkhana, Chase, Free };

}  // namespace kv
