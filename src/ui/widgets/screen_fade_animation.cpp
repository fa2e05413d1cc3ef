/*
 * Toggles a screen with a scale tween and an alpha tween that run side by side. `isOpen` holds the
 * state each toggle reverses, and `Snap` sets that state without motion.
 */
#include "ui/widgets/screen_fade_animation.h"

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace kv {

void ScreenFadeAnimation::OpenClose() {
    isOpen = !isOpen;
    // Switched before the motion ends, so a closing screen can't be operated while it is still
    // visible.
    Group().interactable = isOpen;
    scaling.ScaleTo(Owner(), isOpen ? noramalScale : closedScale, animationSpeed);
    fading.To(Group(), &CanvasGroup::alpha, isOpen ? min_maxOpacity.y : min_maxOpacity.x, animationSpeed);
    if (!ControlGameObjectState) return;

    if (isOpen) {
        Owner().SetActive(true);
    } else {
        // Deactivating any earlier would hide the closing motion.
        fading.Then([this] { Owner().SetActive(false); });
    }
}

void ScreenFadeAnimation::OpenCloseDelay(float delay) {
    // Not a routine of the object, which is inactive while the screen is closed.
    Routines::Start(ToggleAfter(delay), Watched());
}

void ScreenFadeAnimation::Snap(bool open) {
    isOpen = open;
    Group().interactable = open;
    open ? SetMax() : SetMin();
    if (ControlGameObjectState) Owner().SetActive(open);
}

CanvasGroup& ScreenFadeAnimation::Group() const {
    return Owner().GetOrAdd<CanvasGroup>();
}

void ScreenFadeAnimation::ShowAtOnce(Vec2 scale, float alpha) {
    // Tweens still running would overwrite the look set below.
    scaling.Stop();
    fading.Stop();
    Owner().SetLocalScale({scale, 1.0f});
    Group().alpha = alpha;
}

Routine ScreenFadeAnimation::ToggleAfter(float delay) {
    co_await RealSeconds(delay);
    // Reverses whatever state holds when the delay ends, not the one at the time of the request.
    OpenClose();
}

}  // namespace kv
