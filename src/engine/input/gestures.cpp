/*
 * Sums up the frame's touches and wheel as one drag, pinch and twist. A first pass finds the
 * fingers' middle and its movement, which the second needs to measure each finger against that
 * middle.
 */
#include "engine/input/gestures.h"

#include "engine/input/input.h"

namespace kv {
namespace {

constexpr float kRatioPerNotch = 0.88f;

float Bearing(Vec2 offset) {
    return std::atan2(offset.y, offset.x) * kRadToDeg;
}

}  // namespace

Gesture Gesture::Read(Filter counts) {
    const auto forEachFinger = [counts](auto visit) {
        for (const Touch& touch : Input::Touches()) {
            if (counts == nullptr || counts(touch)) visit(touch);
        }
    };

    Gesture gesture;
    // A wheel of 1 gives 0.88, -1 about 1.14, and 0 leaves the ratio at 1.
    gesture.pinchRatio = std::pow(kRatioPerNotch, Input::Wheel());

    float fingers = 0.0f;
    Vec2 middle(0.0f);
    forEachFinger([&](const Touch& touch) {
        fingers += 1.0f;
        middle += touch.position;
        gesture.drag += touch.delta;
    });
    // One finger has a drag, which needs no averaging, but no spread or twist.
    if (fingers < 2.0f) return gesture;
    middle /= fingers;
    gesture.drag /= fingers;

    float spreadBefore = 0.0f;
    float spreadNow = 0.0f;
    forEachFinger([&](const Touch& touch) {
        const Vec2 now = touch.position - middle;
        // The finger's old position less the old middle: (position - delta) - (middle - drag).
        const Vec2 before = now - touch.delta + gesture.drag;
        spreadBefore += glm::length(before);
        spreadNow += glm::length(now);
        gesture.twist += DeltaAngle(Bearing(before), Bearing(now)) / fingers;
    });
    // Fingers that go from 100 to 200 pixels apart give 0.5. A spread of zero would make the ratio
    // zero or divide by zero.
    if (spreadBefore > 0.0f && spreadNow > 0.0f) gesture.pinchRatio *= spreadBefore / spreadNow;
    return gesture;
}

}  // namespace kv
