#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/math/math.h"

namespace kv {

/// A finger on the screen, or the mouse while its left button is down.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Since the last frame.

    bool IsDown() const { return phase != Phase::Ended; }
};

/// Keys go by SDL's names ("W", "Left Shift"); a gamepad's buttons are keys too.
namespace Keys {
inline constexpr std::string_view kLeft = "Left";
inline constexpr std::string_view kRight = "Right";
inline constexpr std::string_view kUp = "Up";
inline constexpr std::string_view kDown = "Down";
inline constexpr std::string_view kSpace = "Space";
inline constexpr std::string_view kReturn = "Return";
inline constexpr std::string_view kEscape = "Escape";
inline constexpr std::string_view kPadA = "Pad a";
inline constexpr std::string_view kPadB = "Pad b";
inline constexpr std::string_view kPadRightShoulder = "Pad rightshoulder";
inline constexpr std::string_view kPadStart = "Pad start";
}  // namespace Keys

/// The state of the input devices, which holds still for a frame.
namespace Input {

/// In the order they began. A touch is listed as `Began` for one frame and as `Ended` for a later one.
std::span<const Touch> Touches();
/// Some touch began in this frame.
bool PointerPressed();
/// Where the mouse is, if there is one over the window.
std::optional<Vec2> Hover();
/// Notches of the mouse wheel in this frame; positive away from the user.
float Wheel();
/// How far two fingers spread in this frame, in pixels; the mouse wheel counts as a pinch too.
float Pinch();

/// Whether any key at all is held, which is quicker to ask than whether each of a few is.
bool AnyKeyHeld();
bool KeyHeld(std::string_view key);
bool KeyPressed(std::string_view key);
bool KeyReleased(std::string_view key);
/// Escape, a phone's back button or a gamepad's start button: back in the menus, pause in a race.
bool BackPressed();
/// The same, but whoever asks later in this frame sees no press. For what lies on top of other screens.
bool TakeBackPress();

/// The pull of gravity in g, along the screen: +x right, +y up, +z out of the glass. Zero without a sensor.
Vec3 Acceleration();
/// The machine has a touch screen, or a finger has touched one. The mouse never counts: it stands for a finger only
/// to press what is on the screen. Once true, it stays true.
bool HasTouchScreen();

// What the platform layer or a script reports. It shows from the next frame on.

void FeedTouchDown(int id, Vec2 position);
void FeedTouchMove(int id, Vec2 position);
void FeedTouchUp(int id, Vec2 position);
void FeedHover(std::optional<Vec2> position);
void FeedWheel(float notches);
void FeedKey(std::string_view key, bool down);
void FeedAcceleration(Vec3 acceleration);
/// A touch screen is there: the platform found one, or a finger came down on it.
void FeedTouchScreen();

void BeginFrame();

}  // namespace Input
}  // namespace kv
