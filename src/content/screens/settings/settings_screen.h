#pragma once

namespace kv {

class Object;
class SettingsNew;

/// The options, in the space under a top bar, closed at first. Call `Init` on the result when the scene starts, and
/// open its `Animation`. Whatever is added to that tween's object, a title or a back button, moves with the screen.
SettingsNew& BuildSettingsScreen(Object& parent);

}  // namespace kv
