/*
 * Puts one interface over two kinds of opening motion: each constructor sets one of the two
 * references, and the other methods act on the one that is set.
 */
#include "ui/menus/screen_transition.h"

#include "engine/scene/object.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/widget.h"
#include "ui/widgets/screen_fade_animation.h"

namespace kv {

ScreenTransition::ScreenTransition(ScreenFadeAnimation& screenFade) : fade(screenFade) {}

ScreenTransition::ScreenTransition(PanelTween& panelTween) : tween(panelTween) {}

bool ScreenTransition::IsOpen() const {
    return fade ? fade->isOpen : tween && tween->IsOpen();
}

bool ScreenTransition::IsSeen() const {
    if (!IsOpen()) return false;
    if (!fade) return tween->Alpha() > 0.0f;
    const auto* group = fade->Owner().Find<CanvasGroup>();
    // Without a canvas group there is no alpha to wait for, so being open is enough.
    return group == nullptr || group->alpha > 0.0f;
}

void ScreenTransition::SetOpen(bool open) const {
    // OpenClose toggles, so calling it in the wanted state would reverse it.
    if (open == IsOpen()) return;
    if (fade) fade->OpenClose();
    if (tween) tween->OpenClose();
}

}  // namespace kv
