/*
 * Gives buttons their looks: one component tweens the scale on pointer down and up, the other
 * copies a chosen entry onto a background, an icon and a text.
 */
#include "ui/widgets/legacy/button_looks.h"

#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kv {

void TapAnimationScale::OnPointerDown(const PointerEvent& /*event*/) {
    scaling.ScaleTo(Owner(), pressedScale, animationSpeed);
}

void TapAnimationScale::OnPointerUp(const PointerEvent& /*event*/) {
    scaling.ScaleTo(Owner(), noramalScale, animationSpeed);
}

void ButtonState::SetState(int i) {
    if (states.empty()) return;
    // With three states, -1 shows entry 0 and 7 shows entry 2.
    const State& state = states[Clamp(i, 0, Count(states) - 1)];
    background->color = state.backgroundColor;
    icon->sprite = state.stateIcon;
    text->SetTerm(state.locKey);
}

}  // namespace kv
