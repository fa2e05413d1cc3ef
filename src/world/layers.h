#pragma once

#include <string_view>

/// The values of `Object::layer` that the game gives a meaning.
namespace kv::Layer {

inline constexpr int kDefault = 0;
inline constexpr int kCar = 8;
inline constexpr int kChaseHit = 10;        ///< Hitting it costs health in a chase.
inline constexpr int kBarrier = 11;         ///< Track furniture that a race makes solid for cars.
inline constexpr int kDriftSurface = 13;    ///< Roads and yards: drifting counts only here.
inline constexpr int kHeavyObstacle = 14;   ///< A gymkhana foul of 100.
inline constexpr int kMediumObstacle = 15;  ///< A gymkhana foul of 50.
inline constexpr int kLightObstacle = 16;   ///< A gymkhana foul of 25.
inline constexpr int kCarProxy = 17;        ///< The collider that shadows a boss or police car.
inline constexpr int kCheckpoint = 18;      ///< Triggers that set the respawn point.
inline constexpr int kOffRoadGround = 21;   ///< Loose tracks, as the older controller knows them.
inline constexpr int kOffRoadZone = 23;     ///< Triggers that respawn a car that lingers.
inline constexpr int kHardZone = 24;        ///< Triggers that respawn a car at once.

/// What hitting something on that layer costs in a gymkhana; 0 for whatever is not an obstacle.
constexpr float FoulOf(int layer) {
    switch (layer) {
        case kLightObstacle: return 25.0f;
        case kMediumObstacle: return 50.0f;
        case kHeavyObstacle: return 100.0f;
        default: return 0.0f;
    }
}

}  // namespace kv::Layer

/// The values of `Object::tag` that the game gives a meaning.
namespace kv::Tag {

inline constexpr std::string_view kUntagged = "Untagged";
inline constexpr std::string_view kFinish = "Finish";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kBetPlayer = "BetPlayer";
inline constexpr std::string_view kBot = "Bot";  ///< Police cars.
inline constexpr std::string_view kLevelManager = "LevelManager";

}  // namespace kv::Tag
