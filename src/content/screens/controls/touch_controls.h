#pragma once

namespace kv {

class Object;
class PlayerControls;

/// The controls that drive the car. They fill `parent`, which should fill the screen and lie behind the HUD's buttons.
///
/// The result is on the object that holds them all: hide that one to hide the controls. The panel under it is shown
/// and hidden by its layout, which is applied whenever the result becomes active.
PlayerControls& BuildTouchControls(Object& parent);

}  // namespace kv
