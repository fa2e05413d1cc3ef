/*
 * Fades a group's alpha by a countdown that `ChangeState` starts and `OnFrame` runs down,
 * switching the object on before a fade in and off after a fade out if so configured.
 */
#include "ui/widgets/fade_animation.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/widget.h"

namespace kv {

namespace {

constexpr float kLongestRealStep = 0.1f;  ///< s: a hitch must not swallow the fade.

}  // namespace

void FadeAnimation::ChangeState(bool isOn) {
    if (disableOnMin && isOn) Owner().SetActive(true);
    activeState = isOn;
    // Target first, source second: with opacities 0 and 1, showing gives (1, 0). At half the time
    // left the alpha is 0.5.
    state = isOn ? Vec2(MinMaxOpacity.y, MinMaxOpacity.x) : MinMaxOpacity;
    time = TranslationSpeed;
}

void FadeAnimation::ChangeState(bool isOn, float newSpeed) {
    TranslationSpeed = newSpeed;
    // The duration must be set before this call, which copies it into the countdown.
    ChangeState(isOn);
}

void FadeAnimation::SetMin() {
    alphaController->alpha = MinMaxOpacity.x;
}

void FadeAnimation::SetMax() {
    alphaController->alpha = MinMaxOpacity.y;
}

void FadeAnimation::OnFrame() {
    if (time <= 0.0f) return;
    alphaController->alpha = Lerp(state.x, state.y, time / TranslationSpeed);
    time -= unscaledTime ? std::min(Time::RealDelta(), kLongestRealStep) : Time::Delta();
    if (time > 0.0f) return;

    // The last blend was made with time still left, so the exact target is set here.
    alphaController->alpha = state.x;
    if (disableOnMin && !activeState) Owner().SetActive(false);
}

}  // namespace kv
