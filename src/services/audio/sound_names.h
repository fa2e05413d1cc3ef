#pragma once

#include <string_view>

/// The effects in the hub's `SoundPalette`.
namespace kv::Sounds {

inline constexpr std::string_view kCountdownTick = "CountdownTick";  ///< 3, 2, 1.
inline constexpr std::string_view kCountdownGo = "CountdownGo";
inline constexpr std::string_view kRaceWon = "RaceWon";
inline constexpr std::string_view kRaceLost = "RaceLost";

inline constexpr std::string_view kCash = "Cash";
inline constexpr std::string_view kCrystals = "Crystals";
inline constexpr std::string_view kReward = "Reward";  ///< Any other prize, or a task done.
inline constexpr std::string_view kLevelUp = "LevelUp";
inline constexpr std::string_view kBoxOpen = "BoxOpen";
inline constexpr std::string_view kInstall = "Install";  ///< A wheel gun: something was fitted or tuned.

}  // namespace kv::Sounds
