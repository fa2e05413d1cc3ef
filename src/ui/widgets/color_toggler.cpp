/*
 * Colours the graphic by a flag, and replays on enable a true that came before the graphic was
 * looked up, so `OnChange` is raised again for it.
 */
#include "ui/widgets/color_toggler.h"

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace kv {

void ColorToggler::ChangeState(bool t) {
    StateWasEnabledOnDeactivatedObject = t && !gr;
    if (gr) gr->color = t ? Pressed : Normal;
    OnChange.Raise(t);
}

void ColorToggler::OnEnable() {
    gr = Owner().Find<Graphic>();
    if (StateWasEnabledOnDeactivatedObject) ChangeState(true);
}

}  // namespace kv
