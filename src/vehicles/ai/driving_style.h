#pragma once

namespace kv {

/// How much of what a car can do its driver asks for. Each share is 0..1.
struct DrivingStyle {
    float cornering = 0.0f;  ///< Of the tyres' sideways grip.
    float braking = 0.0f;    ///< Of the hardest stop.
    float throttle = 1.0f;   ///< Of the pedal's travel.
    float roadUse = 0.0f;    ///< Of the road's width; 0 keeps to the middle.
};

/// Near the limit, on a racing line.
inline constexpr DrivingStyle kFastStyle{.cornering = 1.0f, .braking = 0.95f, .roadUse = 0.9f};
/// What a careful player manages: full throttle on the straights, early on the brakes, near the middle of the road.
inline constexpr DrivingStyle kTidyStyle{.cornering = 0.55f, .braking = 0.7f, .roadUse = 0.3f};
/// The Duel opponent has the player's own car, so it leaves a tidy player something in hand everywhere.
inline constexpr DrivingStyle kOpponentStyle{.cornering = 0.42f, .braking = 0.6f, .throttle = 0.8f, .roadUse = 0.5f};

/// What a driver does with the controls.
struct DriverControls {
    float steering = 0.0f;  ///< -1 left .. 1 right.
    float throttle = 0.0f;
    float brake = 0.0f;
    float handbrake = 0.0f;
};

}  // namespace kv
