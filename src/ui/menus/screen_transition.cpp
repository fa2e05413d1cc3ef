#include "ui/menus/screen_transition.h"

#include "engine/ui/panel_tween.h"
#include "ui/widgets/screen_fade_animation.h"

namespace kv {

ScreenTransition::ScreenTransition(ScreenFadeAnimation& screenFade) : fade(screenFade) {}

ScreenTransition::ScreenTransition(PanelTween& panelTween) : tween(panelTween) {}

bool ScreenTransition::IsOpen() const {
    return fade ? fade->isOpen : tween && tween->IsOpen();
}

void ScreenTransition::SetOpen(bool open) const {
    if (open == IsOpen()) return;
    if (fade) fade->OpenClose();
    if (tween) tween->OpenClose();
}

}  // namespace kv
