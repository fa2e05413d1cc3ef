/*
 * Turns a back press into a click on the object's button, but leaves the press untaken for later
 * components while the button is disabled or its centre is covered.
 */
#include "ui/widgets/back_key.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/inspection.h"

namespace kv {

void BackKey::OnFrame() {
    if (!Input::BackPressed()) return;

    auto& button = Owner().Get<Button>();
    if (!button.IsInteractable() || !UiInspection::Reaches(button.Transform().ScreenRect().Center(), button)) return;
    Input::TakeBackPress();
    Control::onAnyClicked.Raise(button);
    button.onClick.Raise();
}

}  // namespace kv
