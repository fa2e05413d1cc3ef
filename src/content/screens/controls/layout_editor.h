#pragma once

namespace kv {

class Object;
class PanelTween;

/// The editor of the player's own touch layout, on a canvas of its own that covers the scene's. It is closed at first:
/// open the result. Its Done button and the back key close it.
PanelTween& BuildLayoutEditor(Object& parent);

}  // namespace kv
