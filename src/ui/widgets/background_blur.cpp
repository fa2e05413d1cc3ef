/*
 * Blends colour and blur together by a countdown that each request restarts and `OnFrame` runs
 * down past zero to `-kHoldTime`. Only then may a transparent backdrop switch itself off.
 */
#include "ui/widgets/background_blur.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace kv {

namespace {

constexpr float kHoldTime = 0.1f;  ///< s for which a transition goes on holding its end.

}  // namespace

void BackgroundBlur::SetBGColor(ColorState state, float seconds) {
    if (DisableOnTransparent) Owner().SetActive(true);
    // Starts from what is on screen, so a request in mid-transition causes no jump.
    from = {bgImage->color, bgImage->spriteBlending};
    to = states.at(static_cast<std::size_t>(state));
    colorState = state;
    time = TranslationSpeed = seconds;
}

void BackgroundBlur::SetBGColor(int state, float seconds) {
    // With six states, 9 becomes 5 and -3 becomes 0.
    SetBGColor(static_cast<ColorState>(Clamp(state, 0, Count(states) - 1)), seconds);
}

void BackgroundBlur::OnFrame() {
    if (time <= -kHoldTime) return;
    // The share of `from` still left: 0.5 s remaining of 2 s gives 0.25, thus three quarters of
    // `to`.
    const float remaining = InverseLerp(0.0f, TranslationSpeed, time);
    bgImage->color = Lerp(to.color, from.color, remaining);
    bgImage->spriteBlending = Lerp(to.blending, from.blending, remaining);

    time -= unscaledTime ? Time::RealDelta() : Time::Delta();
    if (time <= -kHoldTime && DisableOnTransparent && colorState == ColorState::Transparent) Owner().SetActive(false);
}

}  // namespace kv
