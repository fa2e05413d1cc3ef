#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace kv {

/// A named axis that on-screen widgets write. It stays at one address for the whole run.
struct VirtualAxis {
    float value = 0.0f;
};

/// Named axes and buttons, through which the game reads every control scheme alike. Keys and a gamepad feed the
/// four names below whatever the widgets do, since one mouse cannot both steer and accelerate.
namespace VirtualInput {

inline constexpr std::string_view kHorizontal = "Horizontal";  ///< -1 left .. 1 right: arrows, A and D, the stick.
inline constexpr std::string_view kVertical = "Vertical";      ///< -1 brake .. 1 gas: arrows, S and W, the triggers.
inline constexpr std::string_view kJump = "Jump";              ///< The handbrake: Space, the gamepad's A.
inline constexpr std::string_view kGearUp = "GearUp";          ///< Shift, the gamepad's right shoulder.

bool AxisExists(std::string_view name);
/// The axis of that name, registered now if it is new.
VirtualAxis& TakeAxis(std::string_view name);

/// The strongest of what the widget, the keys and the analogue device say; 0 for an unknown name.
float Axis(std::string_view name);

/// For an on-screen button or a script. It shows from the next frame on, and for at least one frame.
void SetButton(std::string_view name, bool down);
bool ButtonHeld(std::string_view name);
bool ButtonPressed(std::string_view name);
bool ButtonReleased(std::string_view name);

/// How steering by keys moves: towards the held key at `rate` whole travels a second, as far as `reach` (0..1) of the
/// travel, and back to the middle (or across it) at `centringRate`. Whoever drives sets them from the car's speed;
/// they hold until set again.
void SetKeySteering(float rate, float centringRate, float reach = 1.0f);

/// The position of an analogue device, a gamepad or a script, on one of the two driving axes.
void FeedAnalogue(std::string_view name, float value);

/// A pointer position that a widget simulates, in pixels.
Vec3& MousePosition();

/// After `Input::BeginFrame`.
void BeginFrame();

}  // namespace VirtualInput
}  // namespace kv
