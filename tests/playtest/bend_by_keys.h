#pragma once

#include "playtest/test_car.h"

namespace kv {

// A drift by keys through the first bend of the Quayside Loop, a right-hander of about 60 m: throttle up to the bend,
// a flick of the handbrake with the steering into it, then throttle throughout, with the key into the bend while the
// travel points outside the middle of the road a little ahead, the opposite key while it points inside or the tail
// swings wider than `kBendWidestSlip`, and neither in between.
constexpr auto kBendTrack = "Harbour.quay";
constexpr float kBendApproach = 90.0f;  ///< km/h, held on the straight.
constexpr float kBendTurnIn = 240.0f;   ///< m along the route.
constexpr float kBendFlick = 0.2f;      ///< s.
constexpr float kBendWidestSlip = 35.0f;
constexpr float kBendWatch = 8.0f;  ///< s from the flick on.

struct BendDrift {
    float slide = 0.0f;  ///< The longest unbroken run of scoring frames (s).
    float entry = 0.0f;  ///< km/h at the flick.
    float exit = 0.0f;   ///< km/h at the end.
    float widestSlip = 0.0f;
};

/// In a game of its own, from the garage on.
BendDrift DriveBendByKeys(const TestCar& which, int fps);

}  // namespace kv
