/*
 * Shows an on/off state by opening or closing a tween and recolouring the track.
 */
#include "ui/widgets/legacy/toggles.h"

#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"

namespace kv {

void Toggler::ChangeState(bool isOn) {
    tween->SetOpen(isOn);
    Track->color = isOn ? enabledC : disabled;
}

}  // namespace kv
