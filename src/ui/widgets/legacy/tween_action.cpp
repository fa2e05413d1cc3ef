/*
 * Toggles a panel tween on enabling, from a timed loop, or both, as the two flags say.
 */
#include "ui/widgets/legacy/tween_action.h"

#include "engine/scene/object.h"
#include "engine/ui/panel_tween.h"

namespace kv {

void TweenAction::StartLoop(float seconds) {
    Looping = true;
    loopCoroutine = StartRoutine(Loop(seconds));
}

void TweenAction::StopLoop() {
    // Clearing the flag also keeps `OnEnable` from starting the loop again.
    Looping = false;
    loopCoroutine.Stop();
}

void TweenAction::StartAnimation() {
    // Tested at the moment of toggling, since `OnEnable` may schedule this call for later.
    if (Owner().IsActive()) Tween->OpenClose();
}

void TweenAction::OnEnable() {
    if (ActivateOnEnable && delay > 0.0f) {
        After(Seconds(delay), [this] { StartAnimation(); });
    } else if (ActivateOnEnable) {
        StartAnimation();
    }
    // Uses `loopTime`, whatever interval `StartLoop` was last given.
    if (Looping) StartLoop(loopTime);
}

Routine TweenAction::Loop(float seconds) {
    if (delay > 0.0f) co_await Seconds(delay);
    while (Looping) {
        Tween->OpenClose();
        co_await Seconds(seconds);
    }
}

}  // namespace kv
