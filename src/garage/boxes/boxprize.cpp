/*
 * Switches one card between its back and its face, keeping its button, colour and animation in
 * step with whether it has been picked.
 */
#include "garage/boxes/boxprize.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_tween.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/color_toggler.h"

namespace kv {

void boxprize::SetDefault() {
    // Cancels a face still waiting to open after Click, which would otherwise appear on the
    // freshly reset card.
    StopRoutines();
    SetPicked(false);
    secretTween->Snap(true);
    PrizeTween->Snap(false);
}

void boxprize::Click() {
    SetPicked(true);
    secretTween->Close();
    // The face waits for as long as the back takes to close, so the two do not overlap.
    After(RealSeconds(secretTween->duration), [this] { PrizeTween->Open(); });
}

void boxprize::SetPicked(bool picked) {
    colorToggler->ChangeState(picked);
    button->interactable = !picked;
    if (buttonAnimation) buttonAnimation->SetEnabled(!picked);
}

void boxprize::SetAlphaValue(Object& object, float alpha) {
    for (Graphic* graphic : object.FindAllInChildren<Graphic>()) graphic->color.a = alpha;
}

}  // namespace kv
