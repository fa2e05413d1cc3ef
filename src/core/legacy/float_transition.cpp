/*
 * Moves a number between two endpoints: linear progress runs from 0 to 1, an easing curve bends
 * it, and the bent share blends the endpoints.
 */
#include "core/legacy/float_transition.h"

#include "engine/math/math.h"

namespace kv::HollowfenTools {
namespace {

/// Four parabolas, each lower than the last.
float BounceOut(float p) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (p < 1.0f / kSpan) return kSteepness * Square(p);
    // For p = 0.5 this arc applies: 0.5 - 1.5 / 2.75 is about -0.04545, its square times 7.5625 is
    // 0.015625, and the result is 0.765625.
    if (p < 2.0f / kSpan) return kSteepness * Square(p - 1.5f / kSpan) + 0.75f;
    if (p < 2.5f / kSpan) return kSteepness * Square(p - 2.25f / kSpan) + 0.9375f;
    return kSteepness * Square(p - 2.625f / kSpan) + 0.984375f;
}

}  // namespace

float FloatTransition::Update(float timeStep) {
    // Blending comes before the step, so the first call gives `start`, and `end` comes one call
    // after progress reaches 1.
    current = Lerp(start, end, Smooth(ease, progress));
    // A duration of zero or less completes at once and avoids the division.
    progress = duration > 0.0f ? Clamp01(progress + timeStep / duration) : 1.0f;
    return current;
}

float FloatTransition::Smooth(Ease ease, float p) {
    const float rest = 1.0f - p;
    switch (ease) {
        case Ease::Smooth: return p * p * (3.0f - 2.0f * p);
        case Ease::Bounce: return BounceOut(p);
        case Ease::Accelerate: return p * p;
        case Ease::Decelerate: return 1.0f - rest * rest;
        case Ease::Elastic:
            return (1.0f - (1.0f - std::pow(p, 0.125f)) * std::cos(4.0f * kPi * p)) * (1.0f - std::pow(rest, 8.0f));
        case Ease::Back: return rest * std::sin(rest * kPi) - rest * rest * rest + 1.0f;
        default: return p;
    }
}

}  // namespace kv::HollowfenTools
