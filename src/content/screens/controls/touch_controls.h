#pragma once

#include "content/kit/node.h"

namespace kv {

class PlayerControls;

/// The controls that drive the car. They fill `parent`, which should fill the screen and lie behind the HUD's buttons.
///
/// The result is on the object that holds them all: hide that one to hide the controls. The panel under it is shown
/// and hidden by its layout, which is applied whenever the result becomes active.
PlayerControls& BuildTouchControls(Object& parent);

/// A round button in the controls' look that holds the virtual "GearUp" button. Place it.
kit::Node<RectTransform> BuildGearButton(Object& parent);

}  // namespace kv
