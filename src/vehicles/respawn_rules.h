#pragma once

/// When and how a lost car is put back on the road.
namespace kv::RespawnRules {

// Game seconds.
inline constexpr float kOffRoadLimit = 3.0f;
inline constexpr float kOffRoadGrace = 0.5f;
inline constexpr float kOverturnedLimit = 2.0f;
inline constexpr float kFlipDelay = 0.5f;

// Real seconds.
inline constexpr float kRespawnStage = 0.275f;  ///< Until the car is placed, and again until it has control.
inline constexpr float kUncoverDelay = 0.15f;

inline constexpr float kLyingStill = 5.0f;  ///< km/h.

}  // namespace kv::RespawnRules
